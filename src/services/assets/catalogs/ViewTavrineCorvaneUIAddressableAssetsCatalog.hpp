/*
 * Holds the references for the app's base view objects: the camera and two canvases, one for the
 * app and one for the game. Read fills the three independently, each from the JSON key of its own
 * name.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class ViewTavrineCorvaneUIAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference AppCameraRef;
    engine::AssetReference SafeAppCanvasRef;
    engine::AssetReference SafeGameCanvasRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "AppCameraRef", AppCameraRef);
        ReadReference(data, "SafeAppCanvasRef", SafeAppCanvasRef);
        ReadReference(data, "SafeGameCanvasRef", SafeGameCanvasRef);
    }
};

}  // namespace corvane
