/*
 * Checks the wallet over real user data and a real store file. Each currency has two integer keys,
 * one for the balance and one for the total spent, and LoadWallet must run before a balance can be
 * read or changed. The tests put values straight into the store, load, operate, and compare the
 * balance, the keys and the recorded change events.
 */
#include <limits>
#include <memory>
#include <utility>

#include "PersistenceFixture.hpp"
#include "services/userdata/QorUserData.hpp"
#include "services/wallet/LocalWallet.hpp"

namespace corvane {
namespace {

using engine::LogChannel;
using testing::FakeAppConfig;

class Wallet : public testing::UserDataFixture<StavoPlayerPrefs> {
protected:
    void SetUp() override {
        UserDataFixture::SetUp();
        wallet = std::make_unique<LocalWallet>(*data, config);
        // Subscribed before any load, so the event raised by the first LoadWallet is recorded too.
        wallet->OnBalanceChanged().Subscribe(
            [this](const std::string& id, int32_t balance) { changes.emplace_back(id, balance); });
    }
    void TearDown() override {
        // The wallet was built on the user data, so it goes first.
        wallet.reset();
        UserDataFixture::TearDown();
    }
    std::unique_ptr<LocalWallet> wallet;
    // Pairs of currency and resulting balance, not the amount moved, in the order they were
    // raised.
    std::vector<std::pair<std::string, int32_t>> changes;
};

TEST_F(Wallet, EveryOperationFailsBeforeTheFirstLoad) {
    EXPECT_THROW(wallet->GetBalance("GC"), CurrencyNotFoundException);
    EXPECT_THROW(wallet->AddCurrency("GC", 1), CurrencyNotFoundException);
    EXPECT_THROW(wallet->TryTakeCurrency("GC", 1), CurrencyNotFoundException);
    // The config lists GC, but only a load makes it known to the wallet; the failed calls wrote
    // nothing.
    EXPECT_FALSE(Store().HasKey("Game.Currency.GC"));
    EXPECT_TRUE(changes.empty());
    wallet->Update();  // does nothing, does not fail
}

TEST_F(Wallet, LoadOfAFreshStoreCreatesBothKeysAndReportsTheBalance) {
    wallet->LoadWallet();
    EXPECT_EQ(wallet->GetBalance("GC"), 0);
    EXPECT_TRUE(Store().HasKey("Game.Currency.GC"));
    EXPECT_TRUE(Store().HasKey("Game.CurrencySpent.GC"));
    EXPECT_TRUE(data->IsDirty());
    // A load reports the balance even when it is 0.
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, int32_t>>{{"GC", 0}}));

    try {
        wallet->GetBalance("XP");
        FAIL() << "no error";
    } catch (const CurrencyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Currency XP not found in wallet");
    }
}

TEST_F(Wallet, TakeAddAndPersist) {
    Store().SetInt("Game.Currency.GC", 50);
    Store().SetInt("Game.CurrencySpent.GC", 10);
    wallet->LoadWallet();
    changes.clear();

    // Taking exactly the whole balance is allowed: 50 - 50 leaves 0, and the spent total goes from
    // 10 to 60.
    EXPECT_TRUE(wallet->TryTakeCurrency("GC", 50));
    EXPECT_EQ(wallet->GetBalance("GC"), 0);
    EXPECT_EQ(Store().GetInt("Game.Currency.GC"), 0);
    EXPECT_EQ(Store().GetInt("Game.CurrencySpent.GC"), 60);
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, int32_t>>{{"GC", 0}}));

    EXPECT_FALSE(wallet->TryTakeCurrency("GC", 1));
    EXPECT_EQ(CountContaining(LogChannel::Error, "[Error] AbstractWallet: Not enough funds to retrieve from GC"), 1u);
    // The refused take raised no event; the single entry is from the take before it.
    EXPECT_EQ(changes.size(), 1u);

    // Adding writes only the balance, also for a negative quantity.
    Store().SetInt("Game.CurrencySpent.GC", 1234);
    wallet->AddCurrency("GC", 100);
    wallet->AddCurrency("GC", -30);
    EXPECT_EQ(wallet->GetBalance("GC"), 70);
    EXPECT_EQ(Store().GetInt("Game.Currency.GC"), 70);
    EXPECT_EQ(Store().GetInt("Game.CurrencySpent.GC"), 1234);
    EXPECT_EQ(changes.back(), (std::pair<std::string, int32_t>{"GC", 70}));

    // The balance survives a restart once the frame's save ran.
    data->Update();
    EXPECT_EQ(Reopen().GetInt("Game.Currency.GC"), 70);
}

TEST_F(Wallet, NegativeTakesAreRefusedAndTotalsSaturate) {
    Store().SetInt("Game.Currency.GC", 10);
    wallet->LoadWallet();
    changes.clear();
    // Subtracting -5 would have raised the balance to 15; the call is refused before the balance,
    // the spent total or the events change.
    EXPECT_FALSE(wallet->TryTakeCurrency("GC", -5));
    EXPECT_EQ(wallet->GetBalance("GC"), 10);
    EXPECT_EQ(Store().GetInt("Game.CurrencySpent.GC"), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(CountContaining(LogChannel::Error, "negative quantity"), 1u);

    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    wallet->AddCurrency("GC", max);
    // 10 + max does not fit, so the balance stops at max and one warning is logged.
    EXPECT_EQ(wallet->GetBalance("GC"), max);
    EXPECT_EQ(CountContaining(LogChannel::Warning, "AbstractWallet"), 1u);
    wallet->AddCurrency("GC", min);
    wallet->AddCurrency("GC", min);
    // The first addition fits, max + min = -1; the second would pass the lower end and stops at
    // min.
    EXPECT_EQ(wallet->GetBalance("GC"), min);

    Store().SetInt("Game.Currency.GC", max);
    Store().SetInt("Game.CurrencySpent.GC", max - 1);
    // Loads the values just put in the store, replacing the balance of min left above.
    wallet->LoadWallet();
    EXPECT_TRUE(wallet->TryTakeCurrency("GC", 5));
    EXPECT_EQ(wallet->GetBalance("GC"), max - 5);
    // max - 1 + 5 would overflow, so the spent total stops at max, while the take itself succeeds
    // in full.
    EXPECT_EQ(Store().GetInt("Game.CurrencySpent.GC"), max);
}

TEST_F(Wallet, ReloadPicksUpValuesMovedIntoItsKeys) {
    wallet->LoadWallet();
    Store().SetInt("Game.Currency.GC", 300);  // what a migration writes
    wallet->LoadWallet();
    EXPECT_EQ(wallet->GetBalance("GC"), 300);
    EXPECT_EQ(changes.back(), (std::pair<std::string, int32_t>{"GC", 300}));

    wallet->Initialize();
    // Initialize puts the balance back to 0 although 300 was loaded, and GC stays known: the call
    // does not throw.
    EXPECT_EQ(wallet->GetBalance("GC"), 0);
}

}  // namespace
}  // namespace corvane
