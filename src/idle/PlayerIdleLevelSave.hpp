#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/DateTime.hpp"

namespace corvane {

// The idle progress as stored under "Game.Idle": compact JSON with seven objects of entries (building,
// decoration and island-upgrade levels by "island-area-index", decoration videos by "area-decoration", the
// island flags by "island" and the last collect of each area index as UTC ticks in decimal text) and an
// eighth, "islandAreaLastCollected", with the last collect by "island-area", so that areas of one index on
// different islands no longer hand each other their times. Older versions read the seven and ignore it.
//
// The object keeps the stored document as it was read: members and entries this version does not know, or
// cannot read, survive every read-modify-write, and only the entries a setter changes are rewritten. Getters
// never fail: a missing entry reads as 0, false or now; an entry of the wrong kind (not a whole number, a
// negative level, a time that does not parse or lies outside the date range) reads as 0 or tick 0 and, when
// problems are reported, is logged.
class PlayerIdleLevelSave {
public:
    // An empty save with its eight members.
    PlayerIdleLevelSave();
    // The save in `text`; empty text is an empty save. False (and the save left empty) when the text is not
    // a JSON object.
    bool Parse(std::string_view text, std::string* error = nullptr);
    std::string ToJson() const;

    // Getters log the entries they cannot read (the load does, the writers do not).
    void ReportProblems(bool report) { _reportProblems = report; }

    bool GetIslandUnlocked(int32_t island) const;
    bool GetIslandUnlockSeen(int32_t island) const;
    void SetIslandUnlocked(int32_t island, bool value);
    void SetIslandUnlockSeen(int32_t island, bool value);

    engine::DateTime GetAreaLastCollected(int32_t area) const;
    // The stored entry of an area index, when there is one.
    std::optional<engine::DateTime> FindAreaLastCollected(int32_t area) const;
    void SetAreaLastCollected(int32_t area, const engine::DateTime& time);
    void SetAreaLastCollected(int32_t area, std::string_view text);
    // The island's own entry of an area, when there is one.
    std::optional<engine::DateTime> GetIslandAreaLastCollected(int32_t island, int32_t area) const;
    void SetIslandAreaLastCollected(int32_t island, int32_t area, const engine::DateTime& time);

    int32_t GetBuildingLevel(int32_t island, int32_t area, int32_t building) const;
    int32_t GetDecorationLevel(int32_t island, int32_t area, int32_t decoration) const;
    int32_t GetIslandStructureLevel(int32_t island, int32_t area, int32_t upgrade) const;
    void SetBuildingLevel(int32_t island, int32_t area, int32_t building, int32_t level);
    void SetDecorationLevel(int32_t island, int32_t area, int32_t decoration, int32_t level);
    void SetIslandStructureLevel(int32_t island, int32_t area, int32_t upgrade, int32_t level);

    int32_t GetDecorationAdsWatched(int32_t area, int32_t decoration) const;
    void SetDecorationAdsWatched(int32_t area, int32_t decoration, int32_t count);

    // The member names, in their stored order.
    static constexpr const char* BuildingLevels = "buildingLevels";
    static constexpr const char* DecorationLevels = "decorationLevels";
    static constexpr const char* DecorationAdsWatched = "decorationAdsWatched";
    static constexpr const char* IslandUnlockSeen = "islandUnlockSeen";
    static constexpr const char* IslandUnlocked = "islandUnlocked";
    static constexpr const char* IslandUpgradeLevels = "islandUpgradeLevels";
    static constexpr const char* AreaLastCollected = "areaLastCollected";
    static constexpr const char* IslandAreaLastCollected = "islandAreaLastCollected";

    // "{0}-{1}-{2}", "{0}-{1}" and "{0}".
    static std::string Key(int32_t a, int32_t b, int32_t c);
    static std::string Key(int32_t a, int32_t b);
    static std::string Key(int32_t a);

private:
    std::optional<int32_t> Int(const char* member, const std::string& key, bool level) const;
    engine::DateTime Time(const char* member, const std::string& key, bool& present) const;
    nlohmann::ordered_json& Member(const char* member);
    void Problem(const char* member, const std::string& key, const std::string& what) const;

    nlohmann::ordered_json _document;
    bool _reportProblems = false;
};

}  // namespace corvane
