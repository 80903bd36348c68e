#pragma once

namespace corvane {

// The values that features supply to the lifetime-value prediction request.
enum class LtvParam {
    IdleCollect = 0,
    IdleUpgrades = 1,
    SkinsUnlocked = 2,
    Retries = 3,
    LevelStarts = 4,
    LevelStartsFirstSession = 5,
    LevelCompletes = 6,
    LevelCompletesFirstSession = 7,
    MaxLevel = 8,
};

// The parameter's name, as error texts show it ("MaxLevel").
const char* LtvParamName(LtvParam param);

}  // namespace corvane
