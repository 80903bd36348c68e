#pragma once

#include <cstdint>
#include <string>

#include "services/userdata/UserDataJson.hpp"

namespace corvane {

class Contexts;

// The stored state of one challenge number, for both its Normal and its Hard challenge. Stored as a JSON
// object whose members are the fields in this order.
struct PlayerChallengeSave {
    // 1 once the first-completion reward was paid.
    int32_t rewardClaimed = 0;
    // Best score of the challenge.
    int32_t score = 0;
    // State of the Normal challenge.
    int32_t state = 0;
    // The play record of the last run of this challenge, as JSON text.
    std::string metaData;
    // Best score of the Hard challenge.
    int32_t hardMoveScore = 0;
    int32_t hardTimeScore = 0;
    // State of the Hard challenge.
    int32_t hardState = 0;
};
CORVANE_JSON_FIELDS(PlayerChallengeSave, rewardClaimed, score, state, metaData, hardMoveScore, hardTimeScore, hardState)

// Where challenges keep their state and whether the wallet affords them.
class ChallengesService {
public:
    // Where the lives keep their state in the user data.
    static constexpr const char* LifeKey = "Game.Life";
    static constexpr const char* LifeLastPlayDateKey = "Game.Life.LastPlayDate";
    static constexpr const char* LifeLastKnownSecondsKey = "Game.Life.LastKnownSeconds";

    // The user-data key of a challenge's save: "{game}.C.{level}" with the active game's name.
    static std::string GetDataPath(Contexts& contexts, int32_t level);
    // The save stored at that key (an empty save when there is none or no user data).
    static PlayerChallengeSave GetChallengeSave(Contexts& contexts, int32_t level);
    // Stores the whole save again at the challenge's key.
    static void SetChallengeSave(Contexts& contexts, int32_t level, const PlayerChallengeSave& save);

    // The "GC" balance covers the cost. Only reads the wallet.
    static bool IsChallengeAffordable(int32_t challengeCost);
    // Some challenge is Available and costs at most the "GC" balance (the challenges button's dot).
    static bool AnyChallengeAffordable(Contexts& contexts);
};

}  // namespace corvane
