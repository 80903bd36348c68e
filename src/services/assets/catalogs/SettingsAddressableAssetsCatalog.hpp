/*
 * Holds the single reference to the settings screen, filled when Read looks up the JSON key
 * SettingsScreenRef.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class SettingsAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference SettingsScreenRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "SettingsScreenRef", SettingsScreenRef); }
};

}  // namespace corvane
