/*
 * Collects the references to the configuration assets, so that one Read call over a single JSON
 * object sets up where each config comes from.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class ConfigsAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference AmazonConfigRef;
    engine::AssetReference AppConfigRef;
    engine::AssetReference PlayFabConfigRef;
    engine::AssetReference ServiceConfigRef;
    engine::AssetReference ThemesConfigRef;

    // Only the references are filled here, not the configs themselves; the key strings are the
    // data's contract and must match it exactly.
    void Read(const nlohmann::json& data) override {
        ReadReference(data, "AmazonConfigRef", AmazonConfigRef);
        ReadReference(data, "AppConfigRef", AppConfigRef);
        ReadReference(data, "PlayFabConfigRef", PlayFabConfigRef);
        ReadReference(data, "ServiceConfigRef", ServiceConfigRef);
        ReadReference(data, "ThemesConfigRef", ThemesConfigRef);
    }
};

}  // namespace corvane
