/*
 * Fills the lighting, physics and challenge settings from JSON, and lets remote values override
 * the challenge ones. The two sources are treated differently: a bad value in the JSON throws,
 * while a bad remote number or list is logged and the field keeps its value.
 * PrefabChallengeConfig::Read has to come before Update, since both write the same fields and a
 * later Read would replace the remote values.
 */
#include "puzzle/config/QorConfigAssets.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Console.hpp"
#include "services/challenges/ChallengeValueList.hpp"
#include "services/config/ConfigJson.hpp"
#include "services/config/RemoteConfigReader.hpp"

namespace corvane {

namespace {

// Refuses a list or a bare number up front, as neither has members for the field reads to look up.
void RequireObject(const nlohmann::json& data) {
    if (!data.is_object()) throw std::runtime_error("the data is not a JSON object");
}

}  // namespace

// Fields are written one by one, so if a read throws part way, the earlier fields already hold
// their new values.
void QorLightingConfig::Read(QorLightingConfig& config, const nlohmann::json& data) {
    RequireObject(data);
    ConfigJson::Read(data, "UseDirectionalLight", config._useDirectionalLight);
    ConfigJson::Read(data, "AmbientColor", config._ambientColor);
    ConfigJson::Read(data, "Fog", config._fog);
    ConfigJson::Read(data, "FogColor", config._fogColor);
    ConfigJson::Read(data, "FogMode", config._fogMode);
    ConfigJson::Read(data, "Density", config._density);
    ConfigJson::Read(data, "FogStart", config._fogStart);
    ConfigJson::Read(data, "FogEnd", config._fogEnd);
}

void QorPhysicsConfig::Read(QorPhysicsConfig& config, const nlohmann::json& data) {
    RequireObject(data);
    ConfigJson::Read(data, "Gravity3D", config._gravity3D);
    ConfigJson::Read(data, "Gravity2D", config._gravity2D);
}

namespace {

// A missing member leaves the field alone. A present one replaces the whole list rather than
// adding to it, so an empty JSON list empties the field.
void ReadNumbers(const nlohmann::json& data, const char* name, std::vector<int32_t>& field) {
    if (data.contains(name)) field = ConfigJson::Numbers<int32_t>(data[name], name);
}

void RequireList(const std::string& text, const char* member) {
    std::string error;
    // Parse serves only as a test here: its result is dropped and the config goes on holding the
    // text.
    if (!ChallengeValueList::Parse(text, &error))
        throw std::runtime_error(std::string(member) + ": " + error + "; a list of integers separated by commas");
}

// Reads one remote value that must be at least 1; a smaller one is an error and the field keeps what it held.
void ReadPositive(const RemoteConfigReader& remote, const char* key, const char* field, int32_t& value) {
    // Starts from the current value, so if the read leaves it untouched the field is simply
    // written back. With a field at 5, a remote 3 is taken, while a remote 0 is logged and 5
    // stays.
    int32_t read = value;
    remote.Read(key, field, read);
    if (read >= 1) {
        value = read;
        return;
    }
    engine::Console::LogError(std::string(key) + " must be at least 1 (was " + std::to_string(read) + "); " + field +
                              " stays " + std::to_string(value));
}

// Reads one remote value list; one that does not read is an error and the field keeps what it held.
void ReadList(const RemoteConfigReader& remote, const char* key, const char* field, std::string& value) {
    std::string read = value;
    remote.Read(key, field, read);
    std::string error;
    // The text is stored only after it parses, so whoever parses the field later does not meet a
    // list that was rejected here.
    if (ChallengeValueList::Parse(read, &error)) {
        value = read;
        return;
    }
    engine::Console::LogError(std::string(key) + " is ignored: " + error + "; " + field + " stays \"" + value + "\"");
}

}  // namespace

// Reads everything first and checks afterwards, so the checks see the values the config ends up
// with, including those of members the JSON leaves out. When a check throws, the config has
// already been changed; a caller that catches the error should not go on using it as if it were
// untouched.
void PrefabChallengeConfig::Read(PrefabChallengeConfig& config, const nlohmann::json& data) {
    RequireObject(data);
    ConfigJson::Read(data, "HardChallengesEnabled", config._hardChallengesEnabled);
    ConfigJson::Read(data, "HardChallengeUnlockLevel", config._hardChallengeUnlockLevel);
    ConfigJson::Read(data, "PreviewLevels", config._previewLevels);
    ConfigJson::Read(data, "ChallengeDivisionSize", config._challengeDivisionSize);
    ConfigJson::Read(data, "LivesEnabled", config._livesEnabled);
    ConfigJson::Read(data, "RechargeSeconds", config._rechargeSeconds);
    ConfigJson::Read(data, "MaxLifeAmount", config._maxLifeAmount);
    ConfigJson::Read(data, "LevelIncrement", config._levelIncrement);
    ConfigJson::Read(data, "CostIncrement", config._costIncrement);
    ConfigJson::Read(data, "RewardIncrement", config._rewardIncrement);
    ConfigJson::Read(data, "EndLevelIncrement", config._endLevelIncrement);
    ConfigJson::Read(data, "EndCostIncrement", config._endCostIncrement);
    ConfigJson::Read(data, "EndRewardIncrement", config._endRewardIncrement);
    // The plain lists are JSON arrays of numbers, while their Remote counterparts are
    // comma-separated text, the same form Update takes.
    ReadNumbers(data, "UnlockLevels", config._unlockLevels);
    ConfigJson::Read(data, "RemoteUnlockLevels", config._remoteUnlockLevels);
    ReadNumbers(data, "Costs", config._costs);
    ConfigJson::Read(data, "RemoteCosts", config._remoteCosts);
    ReadNumbers(data, "Rewards", config._rewards);
    ConfigJson::Read(data, "RemoteRewards", config._remoteRewards);
    // The lives divide by the recharge time and count up to the maximum, the easing divides by the steps and
    // the grouped screen by the group size and the preview count.
    const std::pair<const char*, int32_t> positive[] = {
        {"HardChallengeUnlockLevel", config._hardChallengeUnlockLevel},
        {"PreviewLevels", config._previewLevels},
        {"ChallengeDivisionSize", config._challengeDivisionSize},
        {"RechargeSeconds", config._rechargeSeconds},
        {"MaxLifeAmount", config._maxLifeAmount},
        {"LevelIncrement", config._levelIncrement},
        {"CostIncrement", config._costIncrement},
        {"RewardIncrement", config._rewardIncrement},
        {"EndLevelIncrement", config._endLevelIncrement},
        {"EndCostIncrement", config._endCostIncrement},
        {"EndRewardIncrement", config._endRewardIncrement},
    };
    // The table holds copies, so it has to be built after the reads above. The first value below 1
    // ends the check and is the one named: 0 for CostIncrement gives "CostIncrement must be at
    // least 1".
    for (const auto& [name, value] : positive)
        if (value < 1) throw std::runtime_error(std::string(name) + " must be at least 1");
    // The same test that Update applies to remote lists, so the text it falls back on is known to
    // parse.
    RequireList(config._remoteUnlockLevels, "RemoteUnlockLevels");
    RequireList(config._remoteCosts, "RemoteCosts");
    RequireList(config._remoteRewards, "RemoteRewards");
}

// Each key is judged by itself, so one bad value does not hold back the others. The fallback is
// the last accepted value, not the one from the JSON: if RechargeSeconds was read as 10 and a
// remote 20 was taken, a later remote 0 leaves it at 20.
void PrefabChallengeConfig::Update() {
    const RemoteConfigReader remote(RemoteConfigReader::SharedValues());
    // The two switches are read directly, as a bool has no range to check. Numbers go through
    // ReadPositive and must be at least 1, the same limit Read sets, so an override cannot bring
    // in a zero divisor.
    remote.Read("Challenge_HardChallengesEnabled", "hardChallengesEnabled", _hardChallengesEnabled);
    ReadPositive(remote, "Challenge_HardChallengeUnlockLevel", "hardChallengeUnlockLevel", _hardChallengeUnlockLevel);
    ReadPositive(remote, "Challenge_PreviewLevels", "previewLevels", _previewLevels);
    ReadPositive(remote, "Challenge_ChallengeDivisionSize", "challengeDivisionSize", _challengeDivisionSize);
    remote.Read("Challenge_LivesEnabled", "livesEnabled", _livesEnabled);
    ReadPositive(remote, "Challenge_RechargeSeconds", "rechargeSeconds", _rechargeSeconds);
    ReadPositive(remote, "Challenge_MaxLifeAmount", "maxLifeAmount", _maxLifeAmount);
    ReadPositive(remote, "Challenge_LevelIncrement", "levelIncrement", _levelIncrement);
    ReadPositive(remote, "Challenge_CostIncrement", "costIncrement", _costIncrement);
    ReadPositive(remote, "Challenge_RewardIncrement", "rewardIncrement", _rewardIncrement);
    ReadPositive(remote, "Challenge_EndLevelIncrement", "endLevelIncrement", _endLevelIncrement);
    ReadPositive(remote, "Challenge_EndCostIncrement", "endCostIncrement", _endCostIncrement);
    ReadPositive(remote, "Challenge_EndRewardIncrement", "endRewardIncrement", _endRewardIncrement);
    ReadList(remote, "Challenge_RemoteUnlockLevels", "remoteUnlockLevels", _remoteUnlockLevels);
    ReadList(remote, "Challenge_RemoteCosts", "remoteCosts", _remoteCosts);
    ReadList(remote, "Challenge_RemoteRewards", "remoteRewards", _remoteRewards);
}

}  // namespace corvane
