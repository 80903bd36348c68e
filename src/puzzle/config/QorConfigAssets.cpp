#include "puzzle/config/QorConfigAssets.hpp"

#include <stdexcept>

#include "services/config/ConfigJson.hpp"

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
}

}  // namespace corvane
