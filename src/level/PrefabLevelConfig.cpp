/*
 * Fills the level settings from two sources: Read takes the values of the JSON data file, and
 * Update refreshes the two rate popup values from the remote config. Sounds arrive as clip names
 * and are held as shared clips, which the getters hand out as plain pointers that do not keep a
 * clip alive.
 */
#include "level/PrefabLevelConfig.hpp"

#include "services/config/RemoteConfigReader.hpp"

#include "engine/audio/AudioClip.hpp"

#include <stdexcept>

#include "services/config/ConfigJson.hpp"

namespace corvane {

namespace {

void ReadClip(const nlohmann::json& data, const char* name, std::shared_ptr<engine::AudioClip>& target) {
    std::string clip;
    // An absent member leaves the target's clip as it is, which is null in a new config.
    if (!data.contains(name)) return;
    ConfigJson::Read(data, name, clip);
    target = engine::AudioClip::Create(clip, 0.5f);
}

}  // namespace

// Replaces all three sounds together; a null argument removes that sound, and its getter then
// returns null.
void PrefabLevelConfig::SetSounds(std::shared_ptr<engine::AudioClip> complete,
                                  std::shared_ptr<engine::AudioClip> failed,
                                  std::shared_ptr<engine::AudioClip> confetti) {
    _levelCompleteSfx = std::move(complete);
    _levelFailedSfx = std::move(failed);
    _levelCompleteConfettiSfx = std::move(confetti);
}

void PrefabLevelConfig::Read(PrefabLevelConfig& config, const nlohmann::json& data) {
    // Tested before the first member is read, so an array or a plain value is refused with the
    // config unchanged.
    if (!data.is_object()) throw std::runtime_error("the data is not a JSON object");
    ConfigJson::Read(data, "RatePopupLevelStart", config._ratePopupLevelStart);
    ConfigJson::Read(data, "RatePopupLevelInterval", config._ratePopupLevelInterval);
    ConfigJson::Read(data, "MinLevelForAds", config._minLevelForAds);
    ConfigJson::Read(data, "MinLevelForBottomUi", config._minLevelForBottomUi);
    ConfigJson::Read(data, "RemovedLowerLevels", config._removedLowerLevels);
    ConfigJson::Read(data, "ShuffleGroups", config._shuffleGroups);
    ConfigJson::Read(data, "WinAnimationDuration", config._winAnimationDuration);
    ConfigJson::Read(data, "FailAnimationDuration", config._failAnimationDuration);
    ConfigJson::Read(data, "WinParticlesDelay", config._winParticlesDelay);
    ReadClip(data, "LevelCompleteSfx", config._levelCompleteSfx);
    ReadClip(data, "LevelFailedSfx", config._levelFailedSfx);
    ReadClip(data, "LevelCompleteConfettiSfx", config._levelCompleteConfettiSfx);
}

}  // namespace corvane

namespace corvane {

// Touches only these two settings; the others stay as Read or the setters left them.
void PrefabLevelConfig::Update() {
    const RemoteConfigReader remote(RemoteConfigReader::SharedValues());
    remote.Read("Level_RatePopupLevelStart", "ratePopupLevelStart", _ratePopupLevelStart);
    remote.Read("Level_RatePopupLevelInterval", "ratePopupLevelInterval", _ratePopupLevelInterval);
}

}  // namespace corvane
