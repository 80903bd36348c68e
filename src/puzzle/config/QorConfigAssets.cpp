#include "puzzle/config/QorConfigAssets.hpp"

namespace corvane {

namespace {

using Problems = std::vector<std::string>;

template <class T>
void Number(const nlohmann::json& data, const char* name, T& target, Problems& problems) {
    if (!data.contains(name)) return;
    if (!data.at(name).is_number()) {
        problems.push_back(std::string(name) + " is not a number");
        return;
    }
    target = data.at(name).get<T>();
}

void Flag(const nlohmann::json& data, const char* name, bool& target, Problems& problems) {
    if (!data.contains(name)) return;
    if (!data.at(name).is_boolean()) {
        problems.push_back(std::string(name) + " is not true or false");
        return;
    }
    target = data.at(name).get<bool>();
}

bool Floats(const nlohmann::json& value, std::size_t min, std::size_t max) {
    if (!value.is_array() || value.size() < min || value.size() > max) return false;
    for (const auto& entry : value) {
        if (!entry.is_number()) return false;
    }
    return true;
}

void ColorValue(const nlohmann::json& data, const char* name, engine::Color& target, Problems& problems) {
    if (!data.contains(name)) return;
    const nlohmann::json& value = data.at(name);
    if (!Floats(value, 3, 4)) {
        problems.push_back(std::string(name) + " is not a colour [r, g, b, a]");
        return;
    }
    target = engine::Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                           value.size() == 4 ? value[3].get<float>() : 1.0f);
}

}  // namespace

Problems QorLightingConfig::Read(QorLightingConfig& config, const nlohmann::json& data) {
    Problems problems;
    if (!data.is_object()) return {"the data is not an object"};
    Flag(data, "UseDirectionalLight", config._useDirectionalLight, problems);
    ColorValue(data, "AmbientColor", config._ambientColor, problems);
    Flag(data, "Fog", config._fog, problems);
    ColorValue(data, "FogColor", config._fogColor, problems);
    Number(data, "FogMode", config._fogMode, problems);
    Number(data, "Density", config._density, problems);
    Number(data, "FogStart", config._fogStart, problems);
    Number(data, "FogEnd", config._fogEnd, problems);
    return problems;
}

Problems QorPhysicsConfig::Read(QorPhysicsConfig& config, const nlohmann::json& data) {
    Problems problems;
    if (!data.is_object()) return {"the data is not an object"};
    if (data.contains("Gravity3D")) {
        const nlohmann::json& value = data.at("Gravity3D");
        if (Floats(value, 3, 3)) {
            config._gravity3D = engine::Vector3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
        } else {
            problems.push_back("Gravity3D is not a vector [x, y, z]");
        }
    }
    if (data.contains("Gravity2D")) {
        const nlohmann::json& value = data.at("Gravity2D");
        if (Floats(value, 2, 2)) {
            config._gravity2D = engine::Vector2(value[0].get<float>(), value[1].get<float>());
        } else {
            problems.push_back("Gravity2D is not a vector [x, y]");
        }
    }
    return problems;
}

Problems PrefabChallengeConfig::Read(PrefabChallengeConfig& config, const nlohmann::json& data) {
    Problems problems;
    if (!data.is_object()) return {"the data is not an object"};
    Number(data, "MaxLifeAmount", config._maxLifeAmount, problems);
    Number(data, "RechargeSeconds", config._rechargeSeconds, problems);
    return problems;
}

}  // namespace corvane
