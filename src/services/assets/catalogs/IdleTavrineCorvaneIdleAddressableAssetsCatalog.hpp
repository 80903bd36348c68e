/*
 * Holds the references for the idle render pipeline and the idle UI pieces, read from one JSON
 * object. Its keys also occur in IdleAddressableAssetsCatalog, but neither class derives from the
 * other.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class IdleTavrineCorvaneIdleAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference IdleRenderPipelineAssetRef;
    engine::AssetReference IdleBuildUiRef;
    engine::AssetReference IdleBuildingSingleLevelUiRef;
    engine::AssetReference IdleBuildingUiRef;
    engine::AssetReference IdleDecorationUiRef;
    engine::AssetReference IdleHollowUiRef;
    engine::AssetReference IdleIslandUiRef;
    engine::AssetReference IdleLevelUiRef;
    engine::AssetReference IdleUiRef;

    // A key renamed in the data has to be changed in both idle catalogs if both read it. The
    // confetti reference, the building and island lists and the Islands tree have no counterpart
    // here.
    void Read(const nlohmann::json& data) override {
        ReadReference(data, "IdleRenderPipelineAssetRef", IdleRenderPipelineAssetRef);
        ReadReference(data, "IdleBuildUiRef", IdleBuildUiRef);
        ReadReference(data, "IdleBuildingSingleLevelUiRef", IdleBuildingSingleLevelUiRef);
        ReadReference(data, "IdleBuildingUiRef", IdleBuildingUiRef);
        ReadReference(data, "IdleDecorationUiRef", IdleDecorationUiRef);
        ReadReference(data, "IdleHollowUiRef", IdleHollowUiRef);
        ReadReference(data, "IdleIslandUiRef", IdleIslandUiRef);
        ReadReference(data, "IdleLevelUiRef", IdleLevelUiRef);
        ReadReference(data, "IdleUiRef", IdleUiRef);
    }
};

}  // namespace corvane
