#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.hpp"
#include "services/config/ILevelConfig.hpp"

namespace engine {
class AudioClip;
}

namespace corvane {

// The level settings asset ("QorLevelConfig" in the addressable catalog). Members of the data file are named
// like the properties; a missing member keeps its default, one of the wrong type is a load error naming it.
// Sounds are named clips.
class PrefabLevelConfig : public engine::Cloneable<PrefabLevelConfig, engine::Component>, public ILevelConfig {
public:
    PrefabLevelConfig() = default;
    PrefabLevelConfig(const PrefabLevelConfig&) = default;

    // Re-reads "Level_RatePopupLevelStart" and "Level_RatePopupLevelInterval".
    void Update() override;

    // Fills the asset from its data file's object; std::runtime_error naming the member that cannot be read.
    static void Read(PrefabLevelConfig& config, const nlohmann::json& data);

    int32_t RatePopupLevelStart() const override { return _ratePopupLevelStart; }
    int32_t RatePopupLevelInterval() const override { return _ratePopupLevelInterval; }
    int32_t MinLevelForAds() const override { return _minLevelForAds; }
    int32_t MinLevelForBottomUi() const override { return _minLevelForBottomUi; }
    float RemovedLowerLevels() const override { return _removedLowerLevels; }
    int32_t ShuffleGroups() const override { return _shuffleGroups; }
    float WinAnimationDuration() const override { return _winAnimationDuration; }
    float FailAnimationDuration() const override { return _failAnimationDuration; }
    float WinParticlesDelay() const override { return _winParticlesDelay; }
    engine::AudioClip* LevelCompleteSfx() const override { return _levelCompleteSfx.get(); }
    engine::AudioClip* LevelFailedSfx() const override { return _levelFailedSfx.get(); }
    engine::AudioClip* LevelCompleteConfettiSfx() const override { return _levelCompleteConfettiSfx.get(); }

    // For tests and tools that build the settings in code.
    void SetWinParticlesDelay(float seconds) { _winParticlesDelay = seconds; }
    void SetWinAnimationDuration(float seconds) { _winAnimationDuration = seconds; }
    void SetFailAnimationDuration(float seconds) { _failAnimationDuration = seconds; }
    void SetSounds(std::shared_ptr<engine::AudioClip> complete, std::shared_ptr<engine::AudioClip> failed,
                   std::shared_ptr<engine::AudioClip> confetti);

private:
    int32_t _ratePopupLevelStart = 5;
    int32_t _ratePopupLevelInterval = 10;
    int32_t _minLevelForAds = 2;
    int32_t _minLevelForBottomUi = 3;
    float _removedLowerLevels = 0.3f;
    int32_t _shuffleGroups = 2;
    float _winAnimationDuration = 1.5f;
    float _failAnimationDuration = 1.0f;
    float _winParticlesDelay = 0.3f;
    std::shared_ptr<engine::AudioClip> _levelCompleteSfx;
    std::shared_ptr<engine::AudioClip> _levelFailedSfx;
    std::shared_ptr<engine::AudioClip> _levelCompleteConfettiSfx;
};

}  // namespace corvane
