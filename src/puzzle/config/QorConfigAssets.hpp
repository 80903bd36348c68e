#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "services/config/IChallengeConfig.hpp"
#include "services/config/ILightingConfig.hpp"
#include "services/config/IPhysicsConfig.hpp"

namespace corvane {

// The game's lighting asset ("QorLightingConfig"): members named like the properties, colours [r, g, b, a].
// Each Read of this file fills its asset from the data file's object; a member of the wrong form throws
// std::runtime_error naming it (a load error), a missing one keeps its default.
class QorLightingConfig : public engine::Cloneable<QorLightingConfig, engine::Component>, public ILightingConfig {
public:
    QorLightingConfig() = default;
    QorLightingConfig(const QorLightingConfig&) = default;
    static void Read(QorLightingConfig& config, const nlohmann::json& data);

    bool UseDirectionalLight() const override { return _useDirectionalLight; }
    engine::Color AmbientColor() const override { return _ambientColor; }
    bool Fog() const override { return _fog; }
    engine::Color FogColor() const override { return _fogColor; }
    int32_t FogMode() const override { return _fogMode; }
    float Density() const override { return _density; }
    float FogStart() const override { return _fogStart; }
    float FogEnd() const override { return _fogEnd; }

private:
    bool _useDirectionalLight = false;
    engine::Color _ambientColor{0.8f, 0.8f, 0.8f, 1.0f};
    bool _fog = false;
    engine::Color _fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    int32_t _fogMode = 1;
    float _density = 0.01f;
    float _fogStart = 0.0f;
    float _fogEnd = 300.0f;
};

// The game's physics asset ("QorPhysicsConfig"): the two gravities as [x, y, z] and [x, y].
class QorPhysicsConfig : public engine::Cloneable<QorPhysicsConfig, engine::Component>, public IPhysicsConfig {
public:
    QorPhysicsConfig() = default;
    QorPhysicsConfig(const QorPhysicsConfig&) = default;
    static void Read(QorPhysicsConfig& config, const nlohmann::json& data);

    engine::Vector3 Gravity3D() const override { return _gravity3D; }
    engine::Vector2 Gravity2D() const override { return _gravity2D; }

private:
    engine::Vector3 _gravity3D{0.0f, -9.81f, 0.0f};
    engine::Vector2 _gravity2D{0.0f, -9.81f};
};

// The challenge and lives settings asset ("QorChallengeConfig"). The game's initialisation loads it whether
// or not challenges run; the challenge feature reads it.
class PrefabChallengeConfig : public engine::Cloneable<PrefabChallengeConfig, engine::Component>,
                              public IChallengeConfig {
public:
    PrefabChallengeConfig() = default;
    PrefabChallengeConfig(const PrefabChallengeConfig&) = default;
    // A recharge time or maximum below 1 is refused with an error naming the member.
    static void Read(PrefabChallengeConfig& config, const nlohmann::json& data);

    // Re-reads "Challenge_RechargeSeconds" and "Challenge_MaxLifeAmount"; a remote value below 1 is logged and
    // the previous value kept (the lives divide by the recharge time and count up to the maximum).
    void Update() override;
    int32_t MaxLifeAmount() const override { return _maxLifeAmount; }
    int32_t RechargeSeconds() const override { return _rechargeSeconds; }

private:
    int32_t _maxLifeAmount = 5;
    int32_t _rechargeSeconds = 1200;
};

}  // namespace corvane
