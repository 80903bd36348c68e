/*
 * Gathers the references for the level's cell, finish sign, mesh, sound and try grid, filled
 * together from one JSON object.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class GameAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference CellRef;
    engine::AssetReference FinishSignRef;
    engine::AssetReference LevelMeshRef;
    engine::AssetReference SoundRef;
    engine::AssetReference TryGridRef;

    // The reads are independent of each other, so their order carries no meaning; each key has to
    // equal the data's spelling.
    void Read(const nlohmann::json& data) override {
        ReadReference(data, "CellRef", CellRef);
        ReadReference(data, "FinishSignRef", FinishSignRef);
        ReadReference(data, "LevelMeshRef", LevelMeshRef);
        ReadReference(data, "SoundRef", SoundRef);
        ReadReference(data, "TryGridRef", TryGridRef);
    }
};

}  // namespace corvane
