/*
 * Holds separate references for the app and the game audio source; Read looks up each under its
 * own key, so the two can point at different assets.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class AudioAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference AppAudioSourceRef;
    engine::AssetReference GameAudioSourceRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "AppAudioSourceRef", AppAudioSourceRef);
        ReadReference(data, "GameAudioSourceRef", GameAudioSourceRef);
    }
};

}  // namespace corvane
