/*
 * Holds the single reference to the skin screen; the skin configs are in
 * QorSkinAddressableAssetsCatalog, under other keys.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class SkinAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference SkinScreenRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "SkinScreenRef", SkinScreenRef); }
};

}  // namespace corvane
