/*
 * A catalog of one asset reference: Read fills AdjustRef from the entry of that exact name in the
 * JSON data.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class AdjustAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference AdjustRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "AdjustRef", AdjustRef); }
};

}  // namespace corvane
