/*
 * Holds the single reference to the star bar, filled when Read looks up the JSON key StarBarRef.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class StarsAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference StarBarRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "StarBarRef", StarBarRef); }
};

}  // namespace corvane
