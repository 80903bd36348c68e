#pragma once

#include <cstdint>
#include <string>

#include "services/userdata/UserDataJson.hpp"

namespace corvane {

// The counters of one level's play: kept in the play record while the level is on the board and stored
// with it, so they accumulate over attempts and runs until the player moves to another level.
struct LevelMetaData {
    int32_t Fails = 0;
    float Duration = 0.0f;
    int32_t Retries = 0;
    bool Skipped = false;
    bool Hint = false;

    // "Fails: 1, Retries: 0, Time: 1,234.50s, Hint: False" (the debug lines of the level reports).
    std::string ToString() const;
};

CORVANE_JSON_FIELDS(LevelMetaData, Fails, Duration, Retries, Skipped, Hint)

// The stored form of the play record: {"Level":7,"Type":"Normal","Data":{...}}.
struct LevelMetaDataRecord {
    int32_t Level = 0;
    std::string Type;
    LevelMetaData Data;

    // Writes the stored form into `out` (replacing what it held, reusing its storage): the same text as
    // UserDataJson::Write of the record, for the record stored again whenever the play's counters move.
    void WriteJson(std::string& out) const;
};

CORVANE_JSON_FIELDS(LevelMetaDataRecord, Level, Type, Data)

}  // namespace corvane
