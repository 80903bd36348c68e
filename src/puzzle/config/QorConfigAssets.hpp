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

// The challenge and lives settings asset ("QorChallengeConfig"): members named like the properties. The game's
// initialisation loads it whether or not challenges run; the challenge feature and the lives read it.
class PrefabChallengeConfig : public engine::Cloneable<PrefabChallengeConfig, engine::Component>,
                              public IChallengeConfig {
public:
    PrefabChallengeConfig() = default;
    PrefabChallengeConfig(const PrefabChallengeConfig&) = default;
    // A step, group size, preview count, hard unlock level, recharge time or maximum below 1 is refused with
    // an error naming the member, and so is a value list with an entry that is no integer.
    static void Read(PrefabChallengeConfig& config, const nlohmann::json& data);

    // Re-reads the sixteen remote keys in order. A key that cannot be read keeps its field (with the remote
    // reader's error line); so does a value below 1 where at least 1 is needed and a list that does not read.
    void Update() override;

    bool HardChallengesEnabled() const override { return _hardChallengesEnabled; }
    int32_t HardChallengeUnlockLevel() const override { return _hardChallengeUnlockLevel; }
    int32_t PreviewLevels() const override { return _previewLevels; }
    int32_t ChallengeDivisionSize() const override { return _challengeDivisionSize; }
    bool LivesEnabled() const override { return _livesEnabled; }
    int32_t RechargeSeconds() const override { return _rechargeSeconds; }
    int32_t MaxLifeAmount() const override { return _maxLifeAmount; }
    int32_t LevelIncrement() const override { return _levelIncrement; }
    int32_t CostIncrement() const override { return _costIncrement; }
    int32_t RewardIncrement() const override { return _rewardIncrement; }
    int32_t EndLevelIncrement() const override { return _endLevelIncrement; }
    int32_t EndCostIncrement() const override { return _endCostIncrement; }
    int32_t EndRewardIncrement() const override { return _endRewardIncrement; }
    const std::vector<int32_t>& UnlockLevels() const override { return _unlockLevels; }
    const std::string& RemoteUnlockLevels() const override { return _remoteUnlockLevels; }
    const std::vector<int32_t>& Costs() const override { return _costs; }
    const std::string& RemoteCosts() const override { return _remoteCosts; }
    const std::vector<int32_t>& Rewards() const override { return _rewards; }
    const std::string& RemoteRewards() const override { return _remoteRewards; }

private:
    bool _hardChallengesEnabled = false;
    int32_t _hardChallengeUnlockLevel = 3;
    int32_t _previewLevels = 3;
    int32_t _challengeDivisionSize = 5;
    bool _livesEnabled = true;
    int32_t _rechargeSeconds = 1200;
    int32_t _maxLifeAmount = 5;
    int32_t _levelIncrement = 5;
    int32_t _costIncrement = 50;
    int32_t _rewardIncrement = 25;
    int32_t _endLevelIncrement = 20;
    int32_t _endCostIncrement = 200;
    int32_t _endRewardIncrement = 100;
    std::vector<int32_t> _unlockLevels;
    std::string _remoteUnlockLevels;
    std::vector<int32_t> _costs;
    std::string _remoteCosts;
    std::vector<int32_t> _rewards;
    std::string _remoteRewards;
};

}  // namespace corvane
