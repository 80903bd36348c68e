/*
 * Pairs the directional light's reference with that of the lighting config; Read fills both from
 * the same JSON object, each under its own key.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class LightingAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference QorDirectionalLightRef;
    engine::AssetReference QorLightingConfigRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "QorDirectionalLightRef", QorDirectionalLightRef);
        ReadReference(data, "QorLightingConfigRef", QorLightingConfigRef);
    }
};

}  // namespace corvane
