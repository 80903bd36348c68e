#pragma once

#include <vector>
#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

// Marked as a custom catalog (nothing at run time reads the mark).
class IdleAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    static constexpr bool IsCustomAddressableAssetsCatalog = true;

    std::vector<engine::AssetReference> BuildingRefs;
    std::vector<engine::AssetReference> IslandsRefs;
    engine::AssetReference IdleUpgradeBuildingConfettiRef;
    engine::AssetReference IdleRenderPipelineAssetRef;
    engine::AssetReference IdleDecorationUiRef;
    engine::AssetReference IdleIslandUiRef;
    engine::AssetReference IdleBuildingSingleLevelUiRef;
    engine::AssetReference IdleBuildingUiRef;
    engine::AssetReference IdleHollowUiRef;
    engine::AssetReference IdleBuildUiRef;
    engine::AssetReference IdleLevelUiRef;
    engine::AssetReference IdleUiRef;
    // The idle game's island records, kept as read; the idle feature interprets them.
    nlohmann::json Islands = nlohmann::json::array();

    void Read(const nlohmann::json& data) override {
        ReadList(data, "BuildingRefs", BuildingRefs);
        ReadList(data, "IslandsRefs", IslandsRefs);
        ReadReference(data, "IdleUpgradeBuildingConfettiRef", IdleUpgradeBuildingConfettiRef);
        ReadReference(data, "IdleRenderPipelineAssetRef", IdleRenderPipelineAssetRef);
        ReadReference(data, "IdleDecorationUiRef", IdleDecorationUiRef);
        ReadReference(data, "IdleIslandUiRef", IdleIslandUiRef);
        ReadReference(data, "IdleBuildingSingleLevelUiRef", IdleBuildingSingleLevelUiRef);
        ReadReference(data, "IdleBuildingUiRef", IdleBuildingUiRef);
        ReadReference(data, "IdleHollowUiRef", IdleHollowUiRef);
        ReadReference(data, "IdleBuildUiRef", IdleBuildUiRef);
        ReadReference(data, "IdleLevelUiRef", IdleLevelUiRef);
        ReadReference(data, "IdleUiRef", IdleUiRef);
        if (data.contains("Islands") && data["Islands"].is_array()) Islands = data["Islands"];
    }
};

}  // namespace corvane
