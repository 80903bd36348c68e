#include "puzzle/config/QorConfigAssets.hpp"

#include <stdexcept>
#include <string>

#include "engine/Console.hpp"
#include "services/config/ConfigJson.hpp"
#include "services/config/RemoteConfigReader.hpp"

namespace corvane {

namespace {

void RequireObject(const nlohmann::json& data) {
    if (!data.is_object()) throw std::runtime_error("the data is not a JSON object");
}

}  // namespace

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

void PrefabChallengeConfig::Read(PrefabChallengeConfig& config, const nlohmann::json& data) {
    RequireObject(data);
    ConfigJson::Read(data, "MaxLifeAmount", config._maxLifeAmount);
    ConfigJson::Read(data, "RechargeSeconds", config._rechargeSeconds);
    if (config._maxLifeAmount < 1) throw std::runtime_error("MaxLifeAmount must be at least 1");
    if (config._rechargeSeconds < 1) throw std::runtime_error("RechargeSeconds must be at least 1");
}

namespace {

// Reads one positive remote value; a value below 1 is an error and the field keeps what it held.
void ReadPositive(const RemoteConfigReader& remote, const char* key, const char* field, int32_t& value) {
    int32_t read = value;
    remote.Read(key, field, read);
    if (read >= 1) {
        value = read;
        return;
    }
    engine::Console::LogError(std::string(key) + " must be at least 1 (was " + std::to_string(read) + "); " + field +
                              " stays " + std::to_string(value));
}

}  // namespace

void PrefabChallengeConfig::Update() {
    const RemoteConfigReader remote(RemoteConfigReader::SharedValues());
    ReadPositive(remote, "Challenge_RechargeSeconds", "rechargeSeconds", _rechargeSeconds);
    ReadPositive(remote, "Challenge_MaxLifeAmount", "maxLifeAmount", _maxLifeAmount);
}

}  // namespace corvane
