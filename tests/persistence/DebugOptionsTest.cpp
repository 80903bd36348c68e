/*
 * Drives the debug options against a LocalWallet kept in the fixture's store, first by direct
 * calls and then through the registry. Options are registered by name, command-line parsing only
 * queues requests for them, and RunRequested carries the queue out in order. Outcomes are read
 * back from the wallet balance, the spent counter in the store, the recorded callbacks and the
 * captured log. A refused request must leave both the balance and the target as they were.
 */
#include <memory>

#include "PersistenceFixture.hpp"
#include "services/debug/DebugOptions.hpp"
#include "services/debug/DebugOptionsRegistry.hpp"
#include "services/userdata/QorUserData.hpp"
#include "services/wallet/LocalWallet.hpp"

namespace corvane {
namespace {

using engine::LogChannel;
using testing::FakeAppConfig;
using Registry = DebugOptionsRegistry;

// The options reach the wallet through a lambda returning wallet.get(), so TearDown drops them
// before the wallet, and the wallet before the base fixture whose user data it was built on.
class Debug : public testing::UserDataFixture<StavoPlayerPrefs> {
protected:
    void SetUp() override {
        UserDataFixture::SetUp();
        wallet = std::make_unique<LocalWallet>(*data, config);
        wallet->LoadWallet();
        // Subscribed after the first LoadWallet, so nothing announced by that load lands in
        // changes.
        wallet->OnBalanceChanged().Subscribe(
            [this](const std::string&, int32_t balance) { changes.push_back(balance); });
        options = std::make_unique<DebugOptions>([this](const std::string& game) { switches.push_back(game); },
                                                 [this] { return wallet.get(); });
    }
    void TearDown() override {
        options.reset();
        wallet.reset();
        UserDataFixture::TearDown();
    }
    std::unique_ptr<LocalWallet> wallet;
    std::unique_ptr<DebugOptions> options;
    std::vector<int32_t> changes;
    std::vector<std::string> switches;
};

TEST_F(Debug, AdjustToTargetTakesAddsOrLeavesTheBalance) {
    struct Case {
        int32_t target;
        int32_t balance;
        int32_t spent;
        std::size_t callbacks;
    };
    // Each case starts from 250. Target 100 takes 150 and books it as spent, 400 adds 150 and
    // books nothing, 250 raises no callback, and -10 is refused with an error while the balance
    // stays at 250.
    const Case cases[] = {{100, 100, 150, 1}, {400, 400, 0, 1}, {250, 250, 0, 0}, {-10, 250, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Store().SetInt("Game.Currency.GC", 250);
        Store().SetInt("Game.CurrencySpent.GC", 0);
        // The seed values went straight into the store, so the wallet has to reload to see them;
        // clearing changes afterwards leaves only the adjustment's own callbacks to count.
        wallet->LoadWallet();
        changes.clear();
        const std::size_t errors = CountContaining(LogChannel::Error, "Not enough funds to retrieve from GC");
        options->SetCurrencyTarget(c.target);
        options->AdjustCurrencyToTarget();
        EXPECT_EQ(options->Currency(), c.balance);
        EXPECT_EQ(Store().GetInt("Game.CurrencySpent.GC"), c.spent);
        EXPECT_EQ(changes.size(), c.callbacks);
        EXPECT_EQ(CountContaining(LogChannel::Error, "Not enough funds to retrieve from GC"), errors + (c.target < 0));
    }
}

TEST_F(Debug, OptionsReachTheRegistryInPanelOrderAndRunByName) {
    Registry& registry = Registry::Instance();
    options->RegisterInto(registry);
    std::vector<std::string> names;
    for (const auto* option : registry.Ordered()) names.push_back(option->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Currency", "CurrencyTarget", "AdjustCurrencyToTarget", "Add100Currency",
                                               "Add1000Currency", "Qor"}));
    EXPECT_EQ(registry.Find("Currency")->Kind, Registry::OptionKind::ReadOnly);
    EXPECT_EQ(registry.Find("Qor")->Category, "Game Switcher");

    // An option name may be the next argument or follow an equals sign, with its value after a
    // further one. The unrelated --headless does not fail the parse, so five requests remain.
    const char* argv[] = {"corvane",
                          "--headless",
                          "--debug-option",
                          "Add1000Currency",
                          "--debug-option=CurrencyTarget=40",
                          "--debug-option",
                          "AdjustCurrencyToTarget",
                          "--debug-option=Qor",
                          "--debug-option",
                          "Currency"};
    EXPECT_TRUE(registry.ParseCommandLine(static_cast<int>(std::size(argv)), argv));
    ASSERT_EQ(registry.Requests().size(), 5u);
    EXPECT_EQ(wallet->GetBalance("GC"), 0);  // nothing runs before loading has finished
    EXPECT_EQ(registry.RunRequested(), 5u);
    // Run in order, the requests add 1000 to the balance of 0, set the target to 40 and then take
    // 960 to reach it.
    EXPECT_EQ(wallet->GetBalance("GC"), 40);
    EXPECT_EQ(Store().GetInt("Game.CurrencySpent.GC"), 960);
    EXPECT_EQ(switches, std::vector<std::string>{"Qor"});
    EXPECT_EQ(CountContaining(LogChannel::Log, "Debug option Currency = 40"), 1u);
    EXPECT_TRUE(registry.Requests().empty());
    EXPECT_EQ(registry.RunRequested(), 0u);
}

TEST_F(Debug, BadRequestsAreRefusedWithAReason) {
    Registry& registry = Registry::Instance();
    options->RegisterInto(registry);
    struct Case {
        const char* request;
        const char* reason;
    };
    const Case cases[] = {
        {"Nope", "Unknown debug option Nope"},
        {"Add100Currency=5", "is an action and takes no value"},
        {"Currency=5", "is read-only"},
        {"CurrencyTarget=lots", "refuses the value \"lots\""},
        {"CurrencyTarget=99999999999", "refuses the value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        std::string result;
        EXPECT_FALSE(registry.Invoke(*Registry::ParseRequest(c.request), &result));
        EXPECT_NE(result.find(c.reason), std::string::npos) << result;
    }
    EXPECT_EQ(wallet->GetBalance("GC"), 0);
    EXPECT_EQ(options->CurrencyTarget(), 0);

    EXPECT_FALSE(Registry::ParseRequest("=3").has_value());
    // Only the first equals sign separates name from value; later ones belong to the value.
    EXPECT_EQ(Registry::ParseRequest("A=b=c")->Value, "b=c");
    EXPECT_EQ(Registry::ParseRequest("A=")->Value, "");
    const char* argv[] = {"corvane", "--debug-option=", "--debug-option"};
    EXPECT_FALSE(registry.ParseCommandLine(3, argv));
    EXPECT_TRUE(registry.Requests().empty());
    EXPECT_THROW(registry.AddAction("", "x", 0, [] {}), std::invalid_argument);
}

}  // namespace
}  // namespace corvane
