#pragma once

#include <memory>

#include "async/Task.hpp"
#include "services/backend/IBackendFeature.hpp"

namespace engine {
class PlayerPrefsStore;
}

namespace corvane {

class AppContext;
class IAppConfig;
class IPlayerPrefs;
class QorUserData;
class LocalWallet;

// The backend over the device's preferences store: owns the user data and the wallet once loaded. The
// local-backend feature holds one and hands it to its two start-up loaders.
class LocalBackend : public IBackendFeature {
public:
    LocalBackend();
    ~LocalBackend() override;

    events::Event<IBackendUserData&>& UserDataInitialized() override { return userDataInitialized_; }
    IBackendUserData* UserData() const override;
    IBackendWallet* Wallet() const override;

    // The start-up load of the user data: creates the game's user data over `prefs` (legacy text read from
    // `rawStore`), announces it, creates and loads the wallet, runs the migrations, loads the wallet again
    // and sets the App flag CloudSaveLoaded. `prefs`, `appConfig` and `app` must outlive the backend. An
    // error in any step (a migration, say) fails the returned task.
    async::Task<void> LoadUserData(IPlayerPrefs& prefs, engine::PlayerPrefsStore* rawStore, const IAppConfig& appConfig,
                                   AppContext& app);

    QorUserData* GameUserData() const { return userData_.get(); }
    LocalWallet* GameWallet() const { return wallet_.get(); }

private:
    events::Event<IBackendUserData&> userDataInitialized_;
    std::unique_ptr<QorUserData> userData_;
    std::unique_ptr<LocalWallet> wallet_;
};

}  // namespace corvane
