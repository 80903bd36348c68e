#include "level/LevelUserDataMigrationSystem.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/PlayerPrefsStore.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

LevelUserDataMigrationSystem::LevelUserDataMigrationSystem(Contexts& contexts, IPlayerPrefs* prefs)
    : _contexts(contexts), _prefs(prefs) {}

void LevelUserDataMigrationSystem::Initialize() {
    std::unique_ptr<StavoPlayerPrefs> devicePrefs;
    IPlayerPrefs* prefs = _prefs;
    if (prefs == nullptr) {
        devicePrefs = std::make_unique<StavoPlayerPrefs>(engine::PlayerPrefsStore::Instance());
        prefs = devicePrefs.get();
    }
    IBackendUserData& userData = LevelService::UserData();
    bool changed = false;

    const std::pair<std::string, std::string> renames[] = {
        {"Game.CompletedLevels", LevelService::CompletedLevelsKey()},
        {"Game.HighestLevel", LevelService::HighestLevelKey()},
    };
    for (const auto& [from, to] : renames) {
        if (!prefs->HasKey(from)) continue;
        const int32_t value = prefs->GetInt(from);
        prefs->DeleteKey(from);
        prefs->SetInt(to, value);
        changed = true;
    }

    const std::string ints[] = {
        LevelService::CompletedLevelsKey(), LevelService::HighestLevelKey(),    LevelService::TotalLevelCompletesKey(),
        LevelService::TotalLevelRetriesKey(), LevelService::TotalLevelStartKey(), LevelService::TotalLevelsKey(),
        std::string(LevelService::LevelHintKey),
    };
    for (const std::string& key : ints) {
        if (!prefs->HasKey(key) || userData.HasKey(key)) continue;
        userData.SetInt(key, prefs->GetInt(key), true);
        prefs->DeleteKey(key);
        changed = true;
    }
    const std::string metaData = LevelService::LevelMetaDataKey();
    if (prefs->HasKey(metaData) && !userData.HasKey(metaData)) {
        userData.SetString(metaData, prefs->GetString(metaData), true);
        prefs->DeleteKey(metaData);
        changed = true;
    }
    if (changed) prefs->Save();

    const std::string completed = LevelService::CompletedLevelsKey();
    _contexts.game->ReplaceCurrentLevel(userData.HasKey(completed) ? userData.GetInt(completed) : 0);
    MarkImportantValues(userData);
}

void LevelUserDataMigrationSystem::MarkImportantValues(IBackendUserData& userData) {
    userData.MarkImportant(LevelService::CompletedLevelsKey());
    userData.MarkImportant(LevelService::HighestLevelKey());
}

}  // namespace corvane
