/*
 * Carries challenge progress from local preferences over to the backend's user data. The life
 * values go first, then one save object per challenge, and finally the challenge keys are marked
 * important. Saves already present in the backend are kept, so running it again does not replace
 * them with old values.
 */
#include "puzzle/challenges/ChallengeUserDataMigrationSystem.hpp"

#include <string>

#include "engine/PlayerPrefsStore.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "services/backend/BackendService.hpp"
#include "services/challenges/ChallengesService.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/migrations/LegacyPrefs.hpp"
#include "services/migrations/PrefsToCloudMigration.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

namespace {

// Without a challenge count the result is 0, and both loops over the challenges do nothing.
int ChallengeCount(Contexts& contexts) {
    return contexts.game->hasChallengeCount() ? contexts.game->challengeCount().Value : 0;
}

std::string GameName(Contexts& contexts) {
    const AppEntity* active = contexts.app->activeGameEntity();
    return active != nullptr && active->hasGame() ? active->game().GameName : std::string();
}

// The save of challenge `n` as the per-field keys of earlier versions held it (missing keys read as 0 or "").
PlayerChallengeSave FromOldKeys(const std::string& game, int n) {
    const engine::PlayerPrefsStore& store = engine::PlayerPrefsStore::Instance();
    const std::string number = std::to_string(n);
    auto readInt = [&](const std::string& key) { return LegacyPrefs::ReadInt(store, key).value_or(0); };
    PlayerChallengeSave save;
    // These spellings name data already stored on devices, so they must stay exactly as they are.
    // The number's place varies: for game "G" and challenge 2, the score is under
    // "G.Challenge.2.Score" but the hard move score is under "G.Challenge.Hard.Move.2.Score".
    save.rewardClaimed = readInt(game + ".Challenge." + number + ".RewardClaimed");
    save.score = readInt(game + ".Challenge." + number + ".Score");
    save.state = readInt(game + ".Challenge." + number + ".State");
    save.metaData = LegacyPrefs::ReadString(store, game + ".Level.Challenge." + number + ".MetaData").value_or("");
    save.hardMoveScore = readInt(game + ".Challenge.Hard.Move." + number + ".Score");
    save.hardTimeScore = readInt(game + ".Challenge.Hard.Time." + number + ".Score");
    save.hardState = readInt(game + ".HardChallenge." + number + ".State");
    return save;
}

}  // namespace

void ChallengeUserDataMigrationSystem::Initialize() {
    IBackendUserData* userData = BackendService::Instance().GetUserData();
    // Without user data there is nowhere to write, so it logs an error and leaves before reading
    // any old key.
    if (userData == nullptr) {
        LibraryLogger::For<ChallengeUserDataMigrationSystem>().Error(
            "No backend is registered: the challenge saves were not migrated");
        return;
    }
    PrefsToCloudMigration::MigrateInt(*userData, ChallengesService::LifeKey);
    PrefsToCloudMigration::MigrateFloat(*userData, ChallengesService::LifeLastKnownSecondsKey);
    PrefsToCloudMigration::MigrateString(*userData, ChallengesService::LifeLastPlayDateKey);

    const std::string game = GameName(_contexts);
    const int count = ChallengeCount(_contexts);
    for (int n = 0; n < count; ++n) {
        const std::string key = ChallengesService::GetDataPath(_contexts, n);
        userData->SetDefaultObject(key, "");
        // The old keys are read just for a challenge whose key is absent. With a count of 3, this
        // covers challenges 0, 1 and 2.
        if (!userData->HasKey(key)) userData->SetObject(key, FromOldKeys(game, n));
    }
    MarkImportantValues(*userData);
}

void ChallengeUserDataMigrationSystem::MarkImportantValues(IBackendUserData& userData) {
    const int count = ChallengeCount(_contexts);
    // Builds the paths the same way as the migration loop, so the marks land on the same keys,
    // including those that were not migrated in this run.
    for (int n = 0; n < count; ++n) userData.MarkImportant(ChallengesService::GetDataPath(_contexts, n));
}

}  // namespace corvane
