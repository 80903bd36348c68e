#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/logging/LibraryLogger.hpp"
#include "services/migrations/PrefsToCloudMigration.hpp"

namespace corvane {

class IQorConfig;

// The game's own move of older saves: the configured keys, then the per-level legacy keys of bonus-level
// completion and stars ("bonusLevel{0}", "LevelBonus{0}Stars", "Level{0}Stars") rebuilt into the level
// service's keys of the active game. Each step is skipped when its target already exists, so a second run
// changes nothing.
class QorCloudMigration : public PrefsToCloudMigration {
public:
    // Where the game's steps find the active game: its name and the puzzle configuration, each none while
    // no game is active (the steps are then skipped).
    struct GameLookup {
        std::function<std::optional<std::string>()> ActiveGameName;
        std::function<const IQorConfig*()> QorConfig;
    };

    QorCloudMigration(KeyList intKeys, KeyList floatKeys, KeyList stringKeys, GameLookup game);

    const KeyList* IntKeys() const override { return &intKeys_; }
    const KeyList* FloatKeys() const override { return &floatKeys_; }
    const KeyList* StringKeys() const override { return &stringKeys_; }

    void Migrate(IBackendUserData& userData) override;

private:
    void MigrateCompletedBonusLevels(IBackendUserData& userData, const std::string& game, const IQorConfig& config);
    void MigrateBonusLevelStars(IBackendUserData& userData, const std::string& game);
    void MigrateLevelStars(IBackendUserData& userData, const std::string& game);

    KeyList intKeys_;
    KeyList floatKeys_;
    KeyList stringKeys_;
    GameLookup game_;
    LibraryLogger logger_;
};

}  // namespace corvane
