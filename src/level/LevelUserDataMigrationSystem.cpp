/*
 * Moves level progress, counters, the hint value and the play record into the user data at
 * start-up, then puts the completed count on the Game context. Values travel in two hops: old key
 * names to current ones inside the device preferences, then current names into the user data.
 * Initialize does all of this in one pass.
 */
#include "level/LevelUserDataMigrationSystem.hpp"

#include <string>

#include "engine/PlayerPrefsStore.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "services/migrations/PrefsToCloudMigration.hpp"
#include "services/migrations/PrefsToPrefsMigration.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

LevelUserDataMigrationSystem::LevelUserDataMigrationSystem(Contexts& contexts, engine::PlayerPrefsStore* prefs)
    : _contexts(contexts), _prefs(prefs) {}

void LevelUserDataMigrationSystem::Initialize() {
    engine::PlayerPrefsStore& device = _prefs != nullptr ? *_prefs : engine::PlayerPrefsStore::Instance();
    IBackendUserData& userData = LevelService::UserData();

    // These renames have to come first, because the loop below looks only for the current keys and
    // would pass over a value still stored under an old name.
    PrefsToPrefsMigration::MigrateInt(device, "Game.CompletedLevels", LevelService::CompletedLevelsKey());
    PrefsToPrefsMigration::MigrateInt(device, "Game.HighestLevel", LevelService::HighestLevelKey());
    const std::string ints[] = {
        LevelService::CompletedLevelsKey(),      LevelService::HighestLevelKey(),
        LevelService::TotalLevelCompletesKey(),  LevelService::TotalLevelRetriesKey(),
        LevelService::TotalLevelStartKey(),      LevelService::TotalLevelsKey(),
        std::string(LevelService::LevelHintKey),
    };
    for (const std::string& key : ints) PrefsToCloudMigration::MigrateInt(device, userData, key);
    PrefsToCloudMigration::MigrateString(device, userData, LevelService::LevelMetaDataKey());

    if (device.HasPendingChanges()) {
        // The copies reach the user data's storage before the preferences lose the originals: a run that
        // ends in between finds the values in both places, and the moves never overwrite the user data.
        userData.SaveAsync();
        device.Save();
    }

    const std::string completed = LevelService::CompletedLevelsKey();
    // The completed count doubles as the zero-based index of the next level: 7 completed levels
    // give index 7, the eighth level. A player without a stored count starts at 0.
    _contexts.game->ReplaceCurrentLevel(userData.HasKey(completed) ? userData.GetInt(completed) : 0);
    MarkImportantValues(userData);
}

void LevelUserDataMigrationSystem::MarkImportantValues(IBackendUserData& userData) {
    userData.MarkImportant(LevelService::CompletedLevelsKey());
    userData.MarkImportant(LevelService::HighestLevelKey());
}

}  // namespace corvane
