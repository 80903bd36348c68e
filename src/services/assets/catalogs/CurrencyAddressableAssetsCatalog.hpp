/*
 * A one-entry catalog in which Read connects the JSON key "FlyingCurrencyRef" to the public member
 * that carries the reference afterwards.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class CurrencyAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference FlyingCurrencyRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "FlyingCurrencyRef", FlyingCurrencyRef); }
};

}  // namespace corvane
