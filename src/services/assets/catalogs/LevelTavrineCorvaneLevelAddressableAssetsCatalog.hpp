/*
 * A one-entry catalog: Read fills LevelCompleteParticlesRef from its key, and the completion
 * popup's reference lives in a different catalog type.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class LevelTavrineCorvaneLevelAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference LevelCompleteParticlesRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "LevelCompleteParticlesRef", LevelCompleteParticlesRef);
    }
};

}  // namespace corvane
