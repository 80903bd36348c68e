#include "level/PrefabLevelConfig.hpp"

#include "services/config/RemoteConfigReader.hpp"

#include "engine/audio/AudioClip.hpp"

namespace corvane {

namespace {

template <class T>
void ReadValue(const nlohmann::json& data, const char* name, T& target, std::vector<std::string>& problems) {
    if (!data.contains(name)) return;
    const nlohmann::json& value = data.at(name);
    if (!value.is_number()) {
        problems.push_back(std::string(name) + " is not a number");
        return;
    }
    target = value.get<T>();
}

void ReadClip(const nlohmann::json& data, const char* name, std::shared_ptr<engine::AudioClip>& target,
              std::vector<std::string>& problems) {
    if (!data.contains(name)) return;
    if (!data.at(name).is_string()) {
        problems.push_back(std::string(name) + " is not a clip name");
        return;
    }
    target = engine::AudioClip::Create(data.at(name).get<std::string>(), 0.5f);
}

}  // namespace

void PrefabLevelConfig::SetSounds(std::shared_ptr<engine::AudioClip> complete, std::shared_ptr<engine::AudioClip> failed,
                                  std::shared_ptr<engine::AudioClip> confetti) {
    _levelCompleteSfx = std::move(complete);
    _levelFailedSfx = std::move(failed);
    _levelCompleteConfettiSfx = std::move(confetti);
}

std::vector<std::string> PrefabLevelConfig::Read(PrefabLevelConfig& config, const nlohmann::json& data) {
    std::vector<std::string> problems;
    if (!data.is_object()) return {"the data is not an object"};
    ReadValue(data, "RatePopupLevelStart", config._ratePopupLevelStart, problems);
    ReadValue(data, "RatePopupLevelInterval", config._ratePopupLevelInterval, problems);
    ReadValue(data, "MinLevelForAds", config._minLevelForAds, problems);
    ReadValue(data, "MinLevelForBottomUi", config._minLevelForBottomUi, problems);
    ReadValue(data, "RemovedLowerLevels", config._removedLowerLevels, problems);
    ReadValue(data, "ShuffleGroups", config._shuffleGroups, problems);
    ReadValue(data, "WinAnimationDuration", config._winAnimationDuration, problems);
    ReadValue(data, "FailAnimationDuration", config._failAnimationDuration, problems);
    ReadValue(data, "WinParticlesDelay", config._winParticlesDelay, problems);
    ReadClip(data, "LevelCompleteSfx", config._levelCompleteSfx, problems);
    ReadClip(data, "LevelFailedSfx", config._levelFailedSfx, problems);
    ReadClip(data, "LevelCompleteConfettiSfx", config._levelCompleteConfettiSfx, problems);
    return problems;
}

}  // namespace corvane

namespace corvane {

void PrefabLevelConfig::Update() {
    const RemoteConfigReader remote(RemoteConfigReader::SharedValues());
    remote.Read("Level_RatePopupLevelStart", "ratePopupLevelStart", _ratePopupLevelStart);
    remote.Read("Level_RatePopupLevelInterval", "ratePopupLevelInterval", _ratePopupLevelInterval);
}

}  // namespace corvane
