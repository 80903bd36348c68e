/*
 * A catalog with a single asset reference, AdButtonRef, which Read takes from the JSON entry
 * spelled the same way.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class AdsAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference AdButtonRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "AdButtonRef", AdButtonRef); }
};

}  // namespace corvane
