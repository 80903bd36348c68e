/*
 * Checks the backend service, which hands out the user data and wallet of the registered backend
 * and saves on its behalf, and the list of user data systems that are loaded on demand. Both
 * services are reached as shared instances, while the tests supply fakes and counters. Counted
 * saves show when data is written, and raised events show which backend the service listens to.
 */
#include <memory>

#include "PersistenceFixture.hpp"
#include "services/backend/BackendService.hpp"
#include "services/backend/IBackendFeature.hpp"
#include "services/backend/UserDataService.hpp"
#include "services/userdata/QorUserData.hpp"
#include "services/wallet/LocalWallet.hpp"

namespace corvane {
namespace {

using engine::LogChannel;
using testing::CountingPrefs;
using testing::FakeAppConfig;

// Holds plain pointers it does not own; they are null until a test fills them in, and the event is
// raised by hand.
class FakeBackend : public IBackendFeature {
public:
    events::Event<IBackendUserData&>& UserDataInitialized() override { return initialized; }
    IBackendUserData* UserData() const override { return userData; }
    IBackendWallet* Wallet() const override { return wallet; }

    events::Event<IBackendUserData&> initialized;
    IBackendUserData* userData = nullptr;
    IBackendWallet* wallet = nullptr;
};

class Backend : public testing::UserDataFixture<CountingPrefs> {
protected:
    void SetUp() override {
        UserDataFixture::SetUp();
        wallet = std::make_unique<LocalWallet>(*data, config);
    }
    void TearDown() override {
        // The wallet was built on the fixture's user data, so it has to go before the base class
        // tears that data down.
        wallet.reset();
        UserDataFixture::TearDown();
    }
    std::unique_ptr<LocalWallet> wallet;
};

TEST_F(Backend, NothingBeforeRegistrationThenTheBackendsObjects) {
    BackendService& service = BackendService::Instance();
    EXPECT_EQ(service.GetUserData(), nullptr);
    EXPECT_EQ(service.GetWallet(), nullptr);
    // Without a backend both calls must do nothing, which the save count of 0 confirms.
    service.Update();
    service.FlushOnQuit();
    EXPECT_EQ(prefs->saves, 0);

    FakeBackend backend;
    backend.userData = data.get();
    backend.wallet = wallet.get();
    service.RegisterBackend(backend);
    EXPECT_EQ(service.GetUserData(), data.get());
    EXPECT_EQ(service.GetWallet(), wallet.get());

    // One save per dirty frame, none for a clean one.
    data->SetInt("Game.A", 1, true);
    service.Update();
    service.Update();
    EXPECT_EQ(prefs->saves, 1);

    // The quit flush saves what teardown wrote, dirty or not.
    data->SetInt("Game.Teardown", 2, false);
    service.FlushOnQuit();
    EXPECT_EQ(prefs->saves, 2);
    // Reading the value back from reopened data shows that the flush wrote the content, beyond the
    // counter going up.
    EXPECT_EQ(Reopen().GetInt("Game.Teardown"), 2);
}

TEST_F(Backend, ReRegisteringWarnsOnceAndOnlyTheNewBackendMakesAdapters) {
    BackendService& service = BackendService::Instance();
    std::vector<IBackendUserData*> adapted;
    // Records which user data each adapter is made for. The adapter itself is only an int, since
    // the test needs no more than a non-null result.
    service.SetAdapterFactory([&](IBackendUserData& userData) {
        adapted.push_back(&userData);
        return std::make_shared<int>(static_cast<int>(adapted.size()));
    });
    FakeBackend first;
    FakeBackend second;
    service.RegisterBackend(first);
    EXPECT_EQ(CountContaining(LogChannel::Warning, "Re-registering"), 0u);
    service.RegisterBackend(second);
    EXPECT_EQ(CountContaining(LogChannel::Warning,
                              "[Warn] BackendService: Re-registering an existing instance of IBackendFeature in "
                              "BackendService. Was this on purpose?"),
              1u);
    // The replaced backend can still raise its event, but the service must no longer react to it,
    // so no adapter is made.
    first.initialized.Raise(*data);
    EXPECT_TRUE(adapted.empty());
    second.initialized.Raise(*data);
    EXPECT_EQ(adapted, std::vector<IBackendUserData*>{data.get()});
    EXPECT_NE(service.Adapter(), nullptr);
}

class CountingSystem : public IUserDataSystem {
public:
    void Load() override { ++loads; }
    int loads = 0;
};

TEST_F(Backend, UserDataSystemsLoadWhenAddedAndOnEveryReload) {
    CountingSystem a;
    CountingSystem b;
    UserDataService::Instance().AddSystem(a);
    EXPECT_EQ(a.loads, 1);
    UserDataService::Instance().AddSystem(b);
    UserDataService::Instance().LoadAllSystems();
    // One load on being added and one from the reload make 2. If adding b had reloaded the systems
    // already present, a would stand at 3.
    EXPECT_EQ(a.loads, 2);
    EXPECT_EQ(b.loads, 2);
}

}  // namespace
}  // namespace corvane
