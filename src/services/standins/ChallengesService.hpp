#pragma once

#include <cstdint>
#include <string>

namespace corvane {

class Contexts;

// The saved state of one challenge level, as far as the level framework reads it: the play record's JSON.
struct PlayerChallengeSave {
    std::string metaData;
};

// Placeholder for the challenge service until the challenge framework brings its own: it knows no challenge
// saves, so every challenge level starts with a fresh play record.
class ChallengesService {
public:
    // Where the lives keep their state in the user data.
    static constexpr const char* LifeKey = "Game.Life";
    static constexpr const char* LifeLastPlayDateKey = "Game.Life.LastPlayDate";
    static constexpr const char* LifeLastKnownSecondsKey = "Game.Life.LastKnownSeconds";

    static PlayerChallengeSave GetChallengeSave(Contexts& contexts, int32_t level);
};

}  // namespace corvane
