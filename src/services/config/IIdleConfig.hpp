#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.hpp"
#include "model/types/IdleIslandConfig.hpp"
#include "model/types/IdleIslandUnlockViewConfig.hpp"
#include "model/types/IslandMultiplier.hpp"
#include "services/config/IRemoteConfig.hpp"
#include "tween/AnimationCurve.hpp"

namespace engine {
class AudioClip;
class Material;
}  // namespace engine

namespace corvane {

// The idle islands' settings: the island tree, the economy's numbers and the world's presentation values.
// Tunable through remote configuration ("Idle_MinLevelForIdleWorld").
class IIdleConfig : public virtual IRemoteConfig {
public:
    // Experience needed to pass each idle level, index = idle level (clamped).
    virtual const std::vector<int32_t>& ExperienceBase() const = 0;
    // Factor the collect-all button applies to the sum of the ready gains.
    virtual int32_t CollectAllMultiplier() const = 0;
    // The open-world button shows once completed levels reach this value less one.
    virtual int32_t MinLevelForIdleWorld() const = 0;
    // Collect cooldown per area index, in seconds.
    virtual const std::vector<int32_t>& IdleCooldownInSeconds() const = 0;
    // Number of distinct building looks; higher levels reuse them in turn.
    virtual int32_t MaxBuildingVisuals() const = 0;
    // The islands in the order that numbers them; each lists its areas and structures.
    virtual const std::vector<IdleIslandConfig>& IdleIslands() const = 0;
    virtual int32_t BaseValue() const = 0;
    virtual float Difficulty() const = 0;
    // Experience of every decoration and island-upgrade level.
    virtual int32_t DecorationExp() const = 0;
    // Per island, per area: the multiplier building costs start at.
    virtual const std::vector<corvane::IslandMultiplier>& LevelMultiplierStart() const = 0;
    // Income factor per island index.
    virtual const std::vector<float>& IslandMultiplier() const = 0;
    // Income factor per area index.
    virtual const std::vector<float>& AreaMultiplier() const = 0;
    // Experience of every building level, per area index.
    virtual const std::vector<int32_t>& BuildingExp() const = 0;
    virtual const std::vector<IdleIslandUnlockViewConfig>& IslandUnlockViews() const = 0;
    virtual engine::Vector3 CameraOffset() const = 0;
    virtual const std::vector<std::shared_ptr<engine::Material>>& BuildingMaterials() const = 0;
    virtual const std::vector<engine::Color>& BuildingColors() const = 0;
    // The zoom the world camera uses when an area is selected.
    virtual float BuildingZoomOnFocus() const = 0;
    virtual float StructureZoomOnLevelUp() const = 0;
    virtual float IdleBuildingSpawnScaleDuration() const = 0;
    virtual const engine::AnimationCurve& IdleBuildingSpawnScaleCurve() const = 0;
    virtual float IslandUnlockAnimationDuration() const = 0;
    virtual const engine::AnimationCurve& IslandUnlockAnimationYScaleCurve() const = 0;
    virtual const engine::AnimationCurve& IslandUnlockAnimationXZScaleCurve() const = 0;
    virtual float BuildingAnimationDuration() const = 0;
    virtual float BuildingAnimationYStartScale() const = 0;
    virtual float BuildingAnimationYEndScale() const = 0;
    virtual float BuildingAnimationXZStartScale() const = 0;
    virtual float BuildingAnimationXZEndScale() const = 0;
    virtual const engine::AnimationCurve& BuildingAnimationYScaleCurve() const = 0;
    virtual const engine::AnimationCurve& BuildingAnimationXZScaleCurve() const = 0;
    virtual engine::AudioClip* SfxLevelUp() const = 0;
    virtual engine::AudioClip* SfxBuildStructure() const = 0;
    // Played once per frame's batch of level purchases.
    virtual engine::AudioClip* SfxUpgradeStructure() const = 0;
    // Played once per frame's batch of collects, and by collect-all.
    virtual engine::AudioClip* SfxCollectArea() const = 0;
};

}  // namespace corvane
