#pragma once

#include "services/config/IRemoteConfig.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// Challenge and lives settings. Tunable through remote configuration (prefix "Challenge_"): every property
// but the three editor lists has a remote key of its own.
class IChallengeConfig : public virtual IRemoteConfig {
public:
    // The grouped screen shows the Normal/Hard tabs instead of a plain title.
    virtual bool HardChallengesEnabled() const = 0;
    // Completed Normal challenges needed before Hard challenges open.
    virtual int32_t HardChallengeUnlockLevel() const = 0;
    // While fewer Normal challenges are completed, the grouped screen lists this many challenges singly.
    virtual int32_t PreviewLevels() const = 0;
    // Challenges per group on the grouped screen.
    virtual int32_t ChallengeDivisionSize() const = 0;
    // Retries and replays cost a life (else a rewarded video).
    virtual bool LivesEnabled() const = 0;
    // Seconds until the next life.
    virtual int32_t RechargeSeconds() const = 0;
    // Lives recharge up to this many.
    virtual int32_t MaxLifeAmount() const = 0;
    // Base steps of unlock levels, costs and rewards.
    virtual int32_t LevelIncrement() const = 0;
    virtual int32_t CostIncrement() const = 0;
    virtual int32_t RewardIncrement() const = 0;
    // The steps the unlock levels, costs and rewards ease towards.
    virtual int32_t EndLevelIncrement() const = 0;
    virtual int32_t EndCostIncrement() const = 0;
    virtual int32_t EndRewardIncrement() const = 0;
    // Editor list; nothing reads it.
    virtual const std::vector<int32_t>& UnlockLevels() const = 0;
    // Comma-separated explicit unlock levels, first challenges first (empty: none).
    virtual const std::string& RemoteUnlockLevels() const = 0;
    // Editor list; nothing reads it.
    virtual const std::vector<int32_t>& Costs() const = 0;
    // Comma-separated explicit costs.
    virtual const std::string& RemoteCosts() const = 0;
    // Editor list; nothing reads it.
    virtual const std::vector<int32_t>& Rewards() const = 0;
    // Comma-separated explicit rewards.
    virtual const std::string& RemoteRewards() const = 0;
};

}  // namespace corvane
