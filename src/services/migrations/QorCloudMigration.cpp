#include "services/migrations/QorCloudMigration.hpp"

#include <map>

#include "engine/PlayerPrefsStore.hpp"
#include "services/config/IQorConfig.hpp"
#include "services/userdata/IBackendUserData.hpp"
#include "services/migrations/LegacyPrefs.hpp"

namespace corvane {

namespace {

std::string Indexed(const char* prefix, int32_t index, const char* suffix) {
    return prefix + std::to_string(index) + suffix;
}

// A legacy integer; the cloud-save cache restored such values as text, which is read as the number it
// holds (a value that cannot be read counts as missing).
int32_t ReadLegacyInt(const engine::PlayerPrefsStore& store, const std::string& key, int32_t defaultValue) {
    return LegacyPrefs::ReadInt(store, key).value_or(defaultValue);
}

}  // namespace

QorCloudMigration::QorCloudMigration(KeyList intKeys, KeyList floatKeys, KeyList stringKeys, GameLookup game)
    : intKeys_(std::move(intKeys)),
      floatKeys_(std::move(floatKeys)),
      stringKeys_(std::move(stringKeys)),
      game_(std::move(game)),
      logger_(LibraryLogger::For<QorCloudMigration>()) {}

void QorCloudMigration::Migrate(IBackendUserData& userData) {
    PrefsToCloudMigration::Migrate(userData);

    const std::optional<std::string> game = game_.ActiveGameName ? game_.ActiveGameName() : std::nullopt;
    const IQorConfig* config = game_.QorConfig ? game_.QorConfig() : nullptr;
    if (!game || game->empty() || config == nullptr) {
        logger_.Info("No active game with a puzzle configuration yet; the level saves are migrated later");
        return;
    }
    MigrateCompletedBonusLevels(userData, *game, *config);
    MigrateBonusLevelStars(userData, *game);
    MigrateLevelStars(userData, *game);
}

void QorCloudMigration::MigrateCompletedBonusLevels(IBackendUserData& userData, const std::string& game,
                                                    const IQorConfig& config) {
    const std::string key = game + ".CompletedBonusLevels";
    if (userData.HasKey(key)) return;
    engine::PlayerPrefsStore& store = Store();
    const auto bonusLevels = static_cast<int32_t>(config.BonusTextures().size());
    int32_t completed = 0;
    for (int32_t i = 0; i < bonusLevels; ++i) {
        const std::string flag = Indexed("bonusLevel", i, "");
        if (ReadLegacyInt(store, flag, 0) == 1) {
            store.DeleteKey(flag);
            ++completed;
        }
    }
    userData.SetInt(key, completed, true);
}

void QorCloudMigration::MigrateBonusLevelStars(IBackendUserData& userData, const std::string& game) {
    const int32_t completed = userData.GetInt(game + ".CompletedBonusLevels");
    const std::string key = game + ".LevelBonusStars";
    if (userData.HasKey(key)) return;
    engine::PlayerPrefsStore& store = Store();
    std::map<int32_t, int32_t> stars;
    for (int32_t i = 0; i < completed; ++i) {
        const std::string legacy = Indexed("LevelBonus", i, "Stars");
        stars[i] = ReadLegacyInt(store, legacy, 3);
        store.DeleteKey(legacy);
    }
    userData.SetObject(key, stars);
}

void QorCloudMigration::MigrateLevelStars(IBackendUserData& userData, const std::string& game) {
    const std::string key = game + ".LevelStars";
    if (userData.HasKey(key)) return;
    engine::PlayerPrefsStore& store = Store();
    const int32_t completed = userData.GetInt(game + ".CompletedLevels");
    std::map<int32_t, int32_t> stars;
    for (int32_t i = 0; i < completed; ++i) {
        const std::string legacy = Indexed("Level", i, "Stars");
        stars[i] = ReadLegacyInt(store, legacy, 3);
        store.DeleteKey(legacy);
    }
    userData.SetObject(key, stars);
}

}  // namespace corvane
