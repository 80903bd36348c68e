#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

class Contexts;
class IBackendUserData;
struct LevelMetaData;

// The level framework's facade over the level components and the persisted level keys: where the player
// stands, the level moves (each a StartLevel request for StartLevelSystem), the play record of the level on
// the board and the star counts of normal and bonus levels. Main thread only.
//
// The state (contexts, the star keys and caches) is made on first use, which comes after a game became
// active; StaticReload (registered as a static reset hook) forgets it, so every test starts clean.
class LevelService {
public:
    static constexpr std::string_view LevelHintKey = "Game.Level.Hint";
    static constexpr std::string_view NormalType = "Normal";
    static constexpr std::string_view ChallengeType = "Challenge";
    static constexpr std::string_view BonusType = "Bonus";

    // Persisted keys: the active game's name followed by the suffix (read anew on every access).
    static std::string CompletedLevelsKey();
    static std::string HighestLevelKey();
    static std::string LevelMetaDataKey();
    static std::string TotalLevelsKey();
    static std::string TotalLevelStartKey();
    static std::string TotalLevelStartsFirstSessionKey();
    static std::string TotalLevelCompletesKey();
    static std::string TotalLevelCompletesFirstSessionKey();
    static std::string TotalLevelRetriesKey();
    static std::string CompletedBonusLevelsKey();
    // The star keys keep the game name of their first use.
    static const std::string& LevelStarsKey();
    static const std::string& BonusLevelStarsKey();

    // Numbers of the level components (each requires its component).
    static int32_t LevelCount();
    static int32_t CurrentLevel();
    static int32_t HighestLevel();
    static int32_t CompletedLevels();
    static bool IsAtLevelCap();
    // The configured fraction times LevelCount, truncated. A fraction below 0 counts as 0; one that leaves
    // no repeat range (1 or more) makes the whole authored range repeat (0). Both log a warning.
    static int32_t RemovedLowerLevels();
    static int32_t RepeatingLevelCount();

    // Level moves.
    static void StartLevel(int32_t level);
    static void StartCurrentLevel();
    static void StartNextLevel();
    static void StartPreviousLevel();
    static void SaveLevel();
    // Whether continuing from the level on the board moves the player on: the level was won on a normal
    // board, its play record is the one of the frontier (its logical index equals CompletedLevels) and no
    // bonus level was just completed. StartNextLevel and the tear-down progress rule share this test.
    static bool WouldContinueAdvance();
    // When WouldContinueAdvance holds, makes the progress that continuing makes (CompletedLevels counts the
    // won level) without starting a level, and answers the level continuing would start; otherwise nothing.
    static std::optional<int32_t> AdvancePastWonLevel();

    // Level lifecycle support.
    static void CleanUp();
    static void InitializeMetaData(int32_t level);
    static void InitializeChallengeMetaData(int32_t level);
    static void LoadMetaData();
    // Whether the play record on the board may be stored under LevelMetaDataKey: a normal level (framework
    // type absent or "Normal") that is not a bonus level of the puzzle.
    static bool IsStoringNormalMetaData();
    static std::string MetaDataJson();
    // Stores the play record on the board under LevelMetaDataKey, unless it is the record this call stored
    // last and nothing was written to the store since (a replacement that changed nothing writes nothing).
    // True when it wrote.
    static bool SaveMetaData();

    // Loads from the user data (each replaces one component).
    static void LoadCompletedLevels();
    static void LoadHighestLevel();
    static void LoadTotalLevels();
    static void LoadTotalLevelStart();
    static void LoadTotalLevelStartsFirstSession();
    static void LoadTotalLevelCompletes();
    static void LoadTotalLevelCompletesFirstSession();
    static void LoadTotalLevelRetries();
    static void LoadLevelHint();

    // Stars and bonus levels.
    static int32_t GetStarsForLevel(int32_t level);
    static int32_t GetStarsForBonusLevel(int32_t level);
    static void SetStarsForLevel(int32_t level, int32_t stars);
    static void SetStarsForBonusLevel(int32_t level, int32_t stars);
    static std::map<int32_t, int32_t> GetStarsByLevel(const std::string& key);
    static void UpdateAllStars();
    static int32_t GetCompletedBonusLevels();
    static void UnlockBonusLevel(int32_t level);
    static bool HasUnlockedBonusLevel(int32_t level);
    // Reads both star maps again from the user data.
    static void ReloadStarCaches();

    // Cloud reloads. The user data reports a reload by setting the App flag CloudSaveLoaded again, which
    // makes a new flag entity. When the flag entity is one the level state has not been read for yet,
    // CatchUpWithReload reads every persisted level value (progress, counters, the normal play record
    // while a normal level runs, the bought hint) and both star caches again; otherwise it does nothing.
    // Every level system and level move that changes or stores level state calls it first, so in a frame
    // with a reload, whatever the order its systems run in, nothing writes a value of the replaced save
    // over the reloaded one or counts on from it: a change still waiting to be stored is dropped, and a
    // change made after the catch-up builds on the reloaded value.
    static void CatchUpWithReload();

    // The user data the level state lives in (the registered backend's); throws when there is none.
    static IBackendUserData& UserData();
    // Static reset hook.
    static void StaticReload();

    // n + 1, kept at the int maximum.
    static int32_t Increment(int32_t n);

public:
    struct State;

private:
    static std::unique_ptr<State>& StatePtr();
    static State& Get();
    static Contexts& contexts();
    static std::string GameKey(std::string_view suffix);
    static void CreateRequest(int32_t level);
    // The star caches' half of CatchUpWithReload, run by every star lookup and change.
    static void CatchUpStarCaches();
    // The stars stored for normal (or bonus) levels, kept parsed until the stored text changes.
    static std::map<int32_t, int32_t>& StoredStars(bool bonus);
    // Stores the map as the stars of normal (or bonus) levels.
    static void StoreStars(bool bonus);
};

}  // namespace corvane
