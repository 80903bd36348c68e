#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.hpp"
#include "services/config/IIdleConfig.hpp"

namespace corvane {

// The idle islands' settings asset ("QorIdleConfig" in the addressable catalog). Members of the data file are
// named like the properties; a missing member keeps its default. Read checks what the idle game relies on
// (every island and area index covered by the per-island and per-area tables, a level for every structure,
// positive experience steps, index ranges the entity keys can hold, finite non-negative economy numbers) and
// throws std::runtime_error naming the member and the index at fault, so a broken file stops start-up.
// Materials and sounds are named; each name becomes an object of its own.
class PrefabIdleConfig : public engine::Cloneable<PrefabIdleConfig, engine::Component>, public IIdleConfig {
public:
    // Islands the entity keys can tell apart; areas and structures per island and area.
    static constexpr int32_t MaxIslands = 2048;
    static constexpr int32_t MaxAreasOrStructures = 1024;

    PrefabIdleConfig() = default;
    PrefabIdleConfig(const PrefabIdleConfig&) = default;

    // Fills the asset from its data file's object, then checks it (see above).
    static void Read(PrefabIdleConfig& config, const nlohmann::json& data);
    // The checks of Read on the values as they stand.
    void Validate() const;

    // Re-reads "Idle_MinLevelForIdleWorld".
    void Update() override;

    const std::vector<int32_t>& ExperienceBase() const override { return _experienceBase; }
    int32_t CollectAllMultiplier() const override { return _collectAllMultiplier; }
    int32_t MinLevelForIdleWorld() const override { return _minLevelForIdleWorld; }
    const std::vector<int32_t>& IdleCooldownInSeconds() const override { return _idleCooldownInSeconds; }
    int32_t MaxBuildingVisuals() const override { return _maxBuildingVisuals; }
    const std::vector<IdleIslandConfig>& IdleIslands() const override { return _idleIslands; }
    int32_t BaseValue() const override { return _baseValue; }
    float Difficulty() const override { return _difficulty; }
    int32_t DecorationExp() const override { return _decorationExp; }
    const std::vector<corvane::IslandMultiplier>& LevelMultiplierStart() const override {
        return _levelMultiplierStart;
    }
    const std::vector<float>& IslandMultiplier() const override { return _islandMultiplier; }
    const std::vector<float>& AreaMultiplier() const override { return _areaMultiplier; }
    const std::vector<int32_t>& BuildingExp() const override { return _buildingExp; }
    const std::vector<IdleIslandUnlockViewConfig>& IslandUnlockViews() const override { return _islandUnlockViews; }
    engine::Vector3 CameraOffset() const override { return _cameraOffset; }
    const std::vector<std::shared_ptr<engine::Material>>& BuildingMaterials() const override {
        return _buildingMaterials;
    }
    const std::vector<engine::Color>& BuildingColors() const override { return _buildingColors; }
    float BuildingZoomOnFocus() const override { return _buildingZoomOnFocus; }
    float StructureZoomOnLevelUp() const override { return _structureZoomOnLevelUp; }
    float IdleBuildingSpawnScaleDuration() const override { return _idleBuildingSpawnScaleDuration; }
    const engine::AnimationCurve& IdleBuildingSpawnScaleCurve() const override { return _idleBuildingSpawnScaleCurve; }
    float IslandUnlockAnimationDuration() const override { return _islandUnlockAnimationDuration; }
    const engine::AnimationCurve& IslandUnlockAnimationYScaleCurve() const override {
        return _islandUnlockAnimationYScaleCurve;
    }
    const engine::AnimationCurve& IslandUnlockAnimationXZScaleCurve() const override {
        return _islandUnlockAnimationXZScaleCurve;
    }
    float BuildingAnimationDuration() const override { return _buildingAnimationDuration; }
    float BuildingAnimationYStartScale() const override { return _buildingAnimationYStartScale; }
    float BuildingAnimationYEndScale() const override { return _buildingAnimationYEndScale; }
    float BuildingAnimationXZStartScale() const override { return _buildingAnimationXZStartScale; }
    float BuildingAnimationXZEndScale() const override { return _buildingAnimationXZEndScale; }
    const engine::AnimationCurve& BuildingAnimationYScaleCurve() const override {
        return _buildingAnimationYScaleCurve;
    }
    const engine::AnimationCurve& BuildingAnimationXZScaleCurve() const override {
        return _buildingAnimationXZScaleCurve;
    }
    engine::AudioClip* SfxLevelUp() const override { return _sfxLevelUp.get(); }
    engine::AudioClip* SfxBuildStructure() const override { return _sfxBuildStructure.get(); }
    engine::AudioClip* SfxUpgradeStructure() const override { return _sfxUpgradeStructure.get(); }
    engine::AudioClip* SfxCollectArea() const override { return _sfxCollectArea.get(); }

    // For tests and tools that build the settings in code (Validate is theirs to call).
    void SetIdleIslands(std::vector<IdleIslandConfig> islands) { _idleIslands = std::move(islands); }
    void SetExperienceBase(std::vector<int32_t> values) { _experienceBase = std::move(values); }
    void SetIdleCooldownInSeconds(std::vector<int32_t> values) { _idleCooldownInSeconds = std::move(values); }
    void SetEconomy(int32_t baseValue, float difficulty, int32_t decorationExp) {
        _baseValue = baseValue;
        _difficulty = difficulty;
        _decorationExp = decorationExp;
    }
    void SetLevelMultiplierStart(std::vector<corvane::IslandMultiplier> values) {
        _levelMultiplierStart = std::move(values);
    }
    void SetIslandMultiplier(std::vector<float> values) { _islandMultiplier = std::move(values); }
    void SetAreaMultiplier(std::vector<float> values) { _areaMultiplier = std::move(values); }
    void SetBuildingExp(std::vector<int32_t> values) { _buildingExp = std::move(values); }
    void SetMinLevelForIdleWorld(int32_t value) { _minLevelForIdleWorld = value; }
    void SetMaxBuildingVisuals(int32_t value) { _maxBuildingVisuals = value; }
    void SetBuildingMaterials(std::vector<std::shared_ptr<engine::Material>> materials) {
        _buildingMaterials = std::move(materials);
    }
    void SetBuildingColors(std::vector<engine::Color> colors) { _buildingColors = std::move(colors); }
    void SetIslandUnlockViews(std::vector<IdleIslandUnlockViewConfig> views) { _islandUnlockViews = std::move(views); }

private:
    std::vector<int32_t> _experienceBase{10, 20, 40, 80, 160};
    int32_t _collectAllMultiplier = 3;
    int32_t _minLevelForIdleWorld = 4;
    std::vector<int32_t> _idleCooldownInSeconds;
    int32_t _maxBuildingVisuals = 5;
    std::vector<IdleIslandConfig> _idleIslands;
    int32_t _baseValue = 10;
    float _difficulty = 1.5f;
    int32_t _decorationExp = 5;
    std::vector<corvane::IslandMultiplier> _levelMultiplierStart;
    std::vector<float> _islandMultiplier;
    std::vector<float> _areaMultiplier;
    std::vector<int32_t> _buildingExp;
    std::vector<IdleIslandUnlockViewConfig> _islandUnlockViews;
    engine::Vector3 _cameraOffset{0.0f, 20.0f, -20.0f};
    std::vector<std::shared_ptr<engine::Material>> _buildingMaterials;
    std::vector<engine::Color> _buildingColors;
    float _buildingZoomOnFocus = 0.6f;
    float _structureZoomOnLevelUp = 0.8f;
    float _idleBuildingSpawnScaleDuration = 0.4f;
    engine::AnimationCurve _idleBuildingSpawnScaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _islandUnlockAnimationDuration = 1.0f;
    engine::AnimationCurve _islandUnlockAnimationYScaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve _islandUnlockAnimationXZScaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _buildingAnimationDuration = 0.5f;
    float _buildingAnimationYStartScale = 0.6f;
    float _buildingAnimationYEndScale = 1.0f;
    float _buildingAnimationXZStartScale = 1.2f;
    float _buildingAnimationXZEndScale = 1.0f;
    engine::AnimationCurve _buildingAnimationYScaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve _buildingAnimationXZScaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    std::shared_ptr<engine::AudioClip> _sfxLevelUp;
    std::shared_ptr<engine::AudioClip> _sfxBuildStructure;
    std::shared_ptr<engine::AudioClip> _sfxUpgradeStructure;
    std::shared_ptr<engine::AudioClip> _sfxCollectArea;
};

}  // namespace corvane
