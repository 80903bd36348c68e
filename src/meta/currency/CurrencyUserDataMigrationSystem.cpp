/*
 * Runs once at initialisation and carries stored coin values through two moves, first between
 * preference keys and then into the backend's user data, before the wallet reads them.
 */
#include "meta/currency/CurrencyUserDataMigrationSystem.hpp"

#include "services/backend/BackendService.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/migrations/PrefsToCloudMigration.hpp"
#include "services/migrations/PrefsToPrefsMigration.hpp"
#include "services/userdata/IBackendUserData.hpp"
#include "services/wallet/IBackendWallet.hpp"

namespace corvane {

void CurrencyUserDataMigrationSystem::Initialize() {
    BackendService& backend = BackendService::Instance();
    IBackendUserData* userData = backend.GetUserData();
    IBackendWallet* wallet = backend.GetWallet();
    // Checked before anything is moved, so without a backend the old keys stay untouched.
    if (!userData || !wallet) {
        LibraryLogger::For<CurrencyUserDataMigrationSystem>().Error(
            "No backend is registered: the coins were not loaded");
        return;
    }
    // Renaming comes first, because the moves into the user data look only under the new keys.
    PrefsToPrefsMigration::MigrateInt("Game.Currency", CurrencyKey);
    PrefsToPrefsMigration::MigrateInt("Game.CurrencySpent", CurrencySpentKey);
    PrefsToCloudMigration::MigrateInt(*userData, CurrencyKey);
    PrefsToCloudMigration::MigrateInt(*userData, CurrencySpentKey);
    userData->SetDefaultInt(CurrencyKey, 0);
    // Loaded after the moves and the default, so that the wallet sees the migrated balance.
    wallet->LoadWallet();
    MarkImportantValues(*userData);
}

void CurrencyUserDataMigrationSystem::MarkImportantValues(IBackendUserData& userData) {
    userData.MarkImportant(CurrencyKey);
    userData.MarkImportant(CurrencySpentKey);
}

}  // namespace corvane
