/*
 * Answers each challenge and lives getter straight from a public field, with no calculation,
 * caching or range check. A test can change a field at any time and the next call returns the new
 * value. The list and string getters return references to the fields, so the stub must outlive
 * whoever keeps them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/config/IChallengeConfig.hpp"

namespace corvane::test {

// Challenge and lives settings a test sets field by field; Update reads nothing.
class StubChallengeConfig : public IChallengeConfig {
public:
    // Does nothing, so values a test has set survive any number of calls.
    void Update() override {}
    bool HardChallengesEnabled() const override { return hardChallengesEnabled; }
    int32_t HardChallengeUnlockLevel() const override { return hardChallengeUnlockLevel; }
    int32_t PreviewLevels() const override { return previewLevels; }
    int32_t ChallengeDivisionSize() const override { return challengeDivisionSize; }
    bool LivesEnabled() const override { return livesEnabled; }
    int32_t RechargeSeconds() const override { return rechargeSeconds; }
    int32_t MaxLifeAmount() const override { return maxLifeAmount; }
    int32_t LevelIncrement() const override { return levelIncrement; }
    int32_t CostIncrement() const override { return costIncrement; }
    int32_t RewardIncrement() const override { return rewardIncrement; }
    int32_t EndLevelIncrement() const override { return endLevelIncrement; }
    int32_t EndCostIncrement() const override { return endCostIncrement; }
    int32_t EndRewardIncrement() const override { return endRewardIncrement; }
    const std::vector<int32_t>& UnlockLevels() const override { return unlockLevels; }
    const std::string& RemoteUnlockLevels() const override { return remoteUnlockLevels; }
    const std::vector<int32_t>& Costs() const override { return costs; }
    const std::string& RemoteCosts() const override { return remoteCosts; }
    const std::vector<int32_t>& Rewards() const override { return rewards; }
    const std::string& RemoteRewards() const override { return remoteRewards; }

    // Hard challenges start switched off and lives switched on; a test of hard challenges has to
    // set this field itself.
    bool hardChallengesEnabled = false;
    int32_t hardChallengeUnlockLevel = 3;
    int32_t previewLevels = 3;
    int32_t challengeDivisionSize = 5;
    bool livesEnabled = true;
    int32_t rechargeSeconds = 1200;
    int32_t maxLifeAmount = 5;
    int32_t levelIncrement = 5;
    int32_t costIncrement = 50;
    int32_t rewardIncrement = 25;
    int32_t endLevelIncrement = 20;
    int32_t endCostIncrement = 200;
    int32_t endRewardIncrement = 100;
    // Each list is separate from its remote string: setting remoteCosts, for example, leaves costs
    // as it was, because nothing here parses one into the other. All six start empty.
    std::vector<int32_t> unlockLevels;
    std::string remoteUnlockLevels;
    std::vector<int32_t> costs;
    std::string remoteCosts;
    std::vector<int32_t> rewards;
    std::string remoteRewards;
};

}  // namespace corvane::test
