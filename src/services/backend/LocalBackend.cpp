/*
 * Creates the user data and the wallet in a fixed start-up order and owns both; the getters return
 * null until LoadUserData has created them.
 */
#include "services/backend/LocalBackend.hpp"

#include "model/app/AppContext.hpp"
#include "services/userdata/QorUserData.hpp"
#include "services/wallet/LocalWallet.hpp"

namespace corvane {

// Defined here because the unique_ptr members need the complete user data and wallet types, which
// the header only forward-declares.
LocalBackend::LocalBackend() = default;
LocalBackend::~LocalBackend() = default;

IBackendUserData* LocalBackend::UserData() const { return userData_.get(); }
IBackendWallet* LocalBackend::Wallet() const { return wallet_.get(); }

async::Task<void> LocalBackend::LoadUserData(IPlayerPrefs& prefs, engine::PlayerPrefsStore* rawStore,
                                             const IAppConfig& appConfig, AppContext& app) {
    userData_ = std::make_unique<QorUserData>(prefs, &appConfig, rawStore);
    // On the first load the wallet does not exist yet, so handlers of this event must not expect
    // Wallet() to be set.
    userDataInitialized_.Raise(*userData_);
    wallet_ = std::make_unique<LocalWallet>(*userData_, appConfig);
    wallet_->LoadWallet();
    co_await userData_->MigrateAsync();
    // Loaded again because migrations may have changed the stored values. If one throws, neither
    // this line nor the flag below is reached.
    wallet_->LoadWallet();
    app.isCloudSaveLoaded(true);
}

}  // namespace corvane
