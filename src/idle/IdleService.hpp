#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/DateTime.hpp"
#include "idle/PlayerIdleLevelSave.hpp"

namespace corvane {

class GameEntity;
class IBackendUserData;
class IIdleConfig;

// The idle game's persistence keys, its shared queries and the read-modify-write of the idle save. It
// reads the shared contexts (the configuration of the Config context, the wallet and user data of the
// backend) when asked; it holds no state of its own.
class IdleService {
public:
    static constexpr const char* IdleKey = "Game.Idle";
    static constexpr const char* TotalIdleCollectKey = "Game.TotalIdleCollect";
    static constexpr const char* IdleIslandUnlockedKey = "Game.Idle.Island.{0}.Unlocked";
    static constexpr const char* IdleIslandUnlockSeenKey = "Game.Idle.Island.{0}.UnlockSeen";
    static constexpr const char* IdleAreaLastCollectedKey = "Game.Idle.Area.{0}.LastCollected";
    static constexpr const char* IdleBuildingLevelKey = "Game.Idle.Building.{0}-{1}-{2}.Level";
    static constexpr const char* IdleDecorationKey = "Game.Idle.Decoration.{0}-{1}-{2}.Level";
    static constexpr const char* IdleIslandStructureLevelKey = "Game.Idle.Upgrade.{0}-{1}-{2}.Level";
    static constexpr const char* IdleDecorationAdsWatchedKey = "Game.Idle.Decoration.{0}-{1}.AdsWatched";
    // The coin currency of the idle game.
    static constexpr const char* CurrencyId = "GC";

    // The configuration in the shared Config context (null before the idle feature stored it).
    static const IIdleConfig* Config();

    // The experience needed to pass `level`: the ExperienceBase entry, the index clamped; 0 for an empty table.
    static int32_t GetRequiredExperienceForLevel(int32_t level);
    // The area index's cooldown in seconds. An index outside the table is a configuration fault: it logs an
    // error and uses the last entry (0 for an empty table).
    static int32_t GetCollectCooldownSeconds(int32_t areaIndex);
    static int32_t GetNotificationId(int32_t area) { return 8000 + area; }
    // The localised name of "IdleArea{area}".
    static std::string GetAreaName(int32_t area);
    // Buildings only: the coin balance covers the next level's cost.
    static bool IsIdleStructureAffordable(GameEntity& structure);

    // Reads the save, hands it to the action (when given) and writes it back under IdleKey, marking the user
    // data dirty. A missing save is empty; an unreadable one is reported by the user data (which keeps a copy
    // of the text under IdleKey + ".unreadable") and handed on as empty.
    static void UpdateIdleSave(const std::function<void(PlayerIdleLevelSave&)>& action);
    // The stored save, read the same way; problems logged when `reportProblems`.
    static PlayerIdleLevelSave ReadIdleSave(IBackendUserData& userData, bool reportProblems = false);

    // R(x): the nearest integer, ties to even, saturating at the 32-bit range (NaN gives 0).
    static int32_t Round(float value);
    // a + b, held in the 32-bit range.
    static int32_t SaturatingAdd(int32_t a, int32_t b);
    // `time` moved by `seconds`, held in the date range.
    static engine::DateTime AddSeconds(const engine::DateTime& time, int64_t seconds);
    // "{0}-{1}-{2}" keys of the legacy preferences, filled.
    static std::string Format(const char* pattern, int32_t a, int32_t b = 0, int32_t c = 0);
};

}  // namespace corvane
