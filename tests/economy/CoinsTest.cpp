/*
 * Tests coins from the moment they are credited to the moment a counter shows them. A collect
 * raises the wallet balance at once, the next run of the systems turns it into a flight request,
 * and the flight layer draws that request as particles heading for an enabled counter. The fixture
 * cases call Start() before anything that needs the systems to run, then step time with Frame() or
 * Run(). Further cases cover the move of old stored keys, the order of tracking parameters and
 * remote overrides of the settings.
 */
#include "economy/CoinsFixture.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Transform.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "meta/currency/CurrencyUserDataMigrationSystem.hpp"
#include "model/types/FlyingParticleTypeCollection.hpp"
#include "services/config/RemoteConfigValueMap.hpp"
#include "services/geometry/Bezier.hpp"
#include "services/wallet/CurrencyTrackingExtension.hpp"
#include "services/wallet/GameContextCurrencyExtensions.hpp"
#include "ui/label/UiLabel.hpp"

namespace corvane::economy_test {
namespace {

using Extensions = GameContextCurrencyExtensions;

// Credit and flight are checked apart: the balance must be right as soon as CollectCurrency
// returns, while the request may exist only after root->Execute(). Execute and Cleanup are called
// one by one so the request can be read in between.
TEST_F(CoinsFixture, ACollectCreditsAtOnceAndAsksForOneCappedFlightTheNextFrame) {
    struct Case {
        const char* what;
        int amount;
        bool screen;
        bool world;
        // Zero is not the same as -1: a collect of 0 with a position still makes one request,
        // whose Amount is 0, while a collect without a position makes none.
        int requested;  // -1: no flight
    };
    // The flight is capped at 10 particles, so 250 coins ask for 10 and 3 coins ask for 3. With
    // both sources present the screen position wins: the request must carry (120, 340) and nothing
    // taken from the world point.
    const Case cases[] = {
        {"250 from the screen", 250, true, false, 10}, {"3 from the screen", 3, true, false, 3},
        {"0 from the screen", 0, true, false, 0},      {"without a position", 40, false, false, -1},
        {"from both sources", 5, true, true, 5},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The wallet is not emptied between cases, so each one compares with the balance it found:
        // the second case adds 3 on top of the 250 from the first.
        const int before = Balance();
        GameEntity* collect = Extensions::CollectCurrency(game(), "GC", c.amount);
        ASSERT_NE(collect, nullptr);
        // The source is attached after the collect was made and credited. That is early enough,
        // because the feature looks at the collect only when the systems run.
        if (c.screen) collect->AddCurrencySourceScreen({120.0f, 340.0f});
        if (c.world) collect->AddCurrencySourceWorld({9.0f, 9.0f, 9.0f});
        EXPECT_EQ(Balance(), before + c.amount);
        EXPECT_TRUE(Requests().empty());

        // The feature's run turns the collect into the request; the cleanup at the frame's end takes both.
        root->Execute();
        const auto requests = Requests();
        // Has to be an ASSERT: requests[0] is read below and would be out of range if the expected
        // request were not there.
        ASSERT_EQ(requests.size(), c.requested < 0 ? 0u : 1u);
        if (c.requested >= 0) {
            const auto& request = requests[0]->startFlyingParticles();
            EXPECT_EQ(request.Type, FlyingParticleTypeCollection::Currency);
            EXPECT_EQ(request.Amount, c.requested);
            EXPECT_EQ(request.ScreenPosition, engine::Vector2(120.0f, 340.0f));
        }
        root->Cleanup();
        EXPECT_TRUE(Requests().empty());
        EXPECT_TRUE(Collects().empty());
    }
}

// The 30 coins credited first make a wrong debit visible: if the -5 were applied, the balance
// would be 25. The call hands back nullptr and leaves no collect entity behind.
TEST_F(CoinsFixture, ANegativeCollectCreditsAndFliesNothing) {
    Start();
    backend->wallet().AddCurrency("GC", 30);
    EXPECT_EQ(Extensions::CollectCurrencyAt(game(), "GC", engine::Vector2(1.0f, 1.0f), -5), nullptr);
    Frame();
    EXPECT_EQ(Balance(), 30);
    EXPECT_TRUE(Collects().empty());
}

// The old keys are written before Start() because the migration runs during the start. The balance
// becomes 40, not 33: the 7 spent coins move to their own key and are not subtracted.
TEST_F(CoinsFixture, TheOldSingleCurrencyKeysBecomeTheSoftCurrencysInTheUserData) {
    engine::PlayerPrefsStore& store = engine::PlayerPrefsStore::Instance();
    store.SetInt("Game.Currency", 40);
    store.SetInt("Game.CurrencySpent", 7);
    Start();
    EXPECT_FALSE(store.HasKey("Game.Currency"));
    EXPECT_FALSE(store.HasKey("Game.CurrencySpent"));
    EXPECT_EQ(backend->data().GetInt(CurrencyUserDataMigrationSystem::CurrencyKey), 40);
    EXPECT_EQ(backend->data().GetInt(CurrencyUserDataMigrationSystem::CurrencySpentKey), 7);
    EXPECT_EQ(Balance(), 40);
}

// Both calls append the same parameter list, so one loop checks both events. The index counts
// across event names: the receipt gets 0 and the spend that follows gets 1, while the version is 1
// in both.
TEST_F(CoinsFixture, ReceiptsAndSpendsReportTheirFiveParametersThenVersionAndIndex) {
    CurrencyTrackingExtension::TrackCurrencyReceived(*tracking, "level_end", 25, 125, "lvl_4");
    CurrencyTrackingExtension::TrackCurrencySpend(*tracking, "idle_upgrade", 30, 95, "0_1_2");
    ASSERT_EQ(proxy->events.size(), 2u);
    const struct {
        const char* name;
        const char* location;
        int amount;
        int balance;
        const char* details;
    } expected[] = {{"currency_receive", "level_end", 25, 125, "lvl_4"},
                    {"currency_spend", "idle_upgrade", 30, 95, "0_1_2"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& event = proxy->events[i];
        EXPECT_EQ(event.name, expected[i].name);
        std::vector<std::string> names;
        for (const auto& parameter : event.parameters) names.push_back(parameter.Name());
        // Comparing the whole list fixes the order as well as the names, which is what gives the
        // reads by position below their meaning.
        EXPECT_EQ(names, (std::vector<std::string>{"location", "amount", "balance", "details", "currency_type",
                                                   "version", "event_index"}));
        ASSERT_EQ(event.parameters.size(), 7u);
        EXPECT_EQ(event.parameters[0].StringValue(), expected[i].location);
        EXPECT_EQ(event.parameters[1].LongValue(), expected[i].amount);
        EXPECT_EQ(event.parameters[2].LongValue(), expected[i].balance);
        EXPECT_EQ(event.parameters[3].StringValue(), expected[i].details);
        EXPECT_EQ(event.parameters[4].StringValue(), "SoftCurrency");
        EXPECT_EQ(event.parameters[5].LongValue(), 1);
        EXPECT_EQ(event.parameters[6].LongValue(), static_cast<std::int64_t>(i));
    }
}

// Runs without the fixture, so it resets the engine statics and the shared contexts itself, before
// and after. Read() rejects a bad value by throwing, whereas Update() logs a bad remote value and
// carries on with the other keys.
TEST(CurrencySettings, TheMultiplierKeysComeFromRemoteConfigurationAndBadOnesKeepTheirValue) {
    engine::StaticReset::RunAll();
    engine::Console::SetEcho(false);
    // Capture has to be on before Update() runs, since the test later searches the captured error
    // lines for the message about the rejected key.
    engine::Console::StartCapture();
    PrefabCurrencyConfig config;
    PrefabCurrencyConfig::Read(config, {{"CurrencyMultiplier", 2}, {"FlyingMoneyParticles", 6}});
    EXPECT_EQ(config.FlyingMoneyParticles(), 6);
    EXPECT_THROW(PrefabCurrencyConfig::Read(config, {{"FlyingMoneyDuration", "long"}}), std::runtime_error);
    EXPECT_THROW(PrefabCurrencyConfig::Read(config, {{"FlyingMoneyParticles", -1}}), std::runtime_error);

    auto values = std::make_shared<RemoteConfigValueMap>();
    (*values)["Currency_CurrencyMultiplier"] = sdk::ConfigValue("4", sdk::ValueSource::RemoteValue);
    (*values)["Currency_CurrencyMultiplierLevelStart"] = sdk::ConfigValue("many", sdk::ValueSource::RemoteValue);
    // Update() takes no argument and finds the remote values through the shared contexts, so they
    // must be in place before it is called.
    Contexts::sharedInstance().config->ReplaceRemoteConfigValues(values);
    config.Update();
    EXPECT_EQ(config.CurrencyMultiplier(), 4);
    // No Read() call here names this member and "many" is not a number, so it stays at 3, while
    // the valid "4" replaces the 2 that was read for CurrencyMultiplier.
    EXPECT_EQ(config.CurrencyMultiplierLevelStart(), 3);
    bool logged = false;
    // rfind with position 0 can match only at the start of the line, so this is a prefix test and
    // whatever detail follows the message is ignored.
    for (const std::string& line : engine::Console::Captured(engine::LogChannel::Error))
        logged |= line.rfind("currencyMultiplierLevelStart could not be loaded from Firebase", 0) == 0;
    EXPECT_TRUE(logged);
    // The checks above are EXPECTs, which do not leave the test when they fail, so this reset is
    // still reached and later tests start with fresh contexts and the echo on.
    Contexts::ResetSharedInstance();
    engine::StaticReset::RunAll();
    engine::Console::SetEcho(true);
}

// --- the counter ---------------------------------------------------------------------------------------------

std::string Shown(CurrencyUiView& view) { return view._moneyText.Get(view.gameObject())->Text(); }

TEST_F(CoinsFixture, TheCounterCountsOverTheFlightTimeOrShorterForOneCoin) {
    Start();
    CurrencyUiView& counter = Counter("Counter", {900.0f, 1800.0f});
    Frame();
    EXPECT_EQ(Shown(counter), "0");
    engine::CanvasGroup* group = counter._canvasGroup.Get(counter.gameObject());
    EXPECT_EQ(group->alpha(), 0.0f);  // starts invisible

    struct Case {
        int gain;
        float seconds;
    };
    // A gain of 50 counts for the full Duration, a gain of 1 for two Delays less. The second case
    // goes on from the first, so its target is 51.
    for (const Case c : {Case{50, Duration}, Case{1, Duration - 2 * Delay}}) {
        SCOPED_TRACE(c.gain);
        const int target = Balance() + c.gain;
        backend->wallet().AddCurrency("GC", c.gain);
        EXPECT_TRUE(counter.Visible());
        EXPECT_NEAR(counter.CountTween().Duration(), c.seconds, 1e-5);
        // The two runs straddle the end of the count: 0.05 s before it the target must not be
        // shown yet, and 0.05 s after it the target must be there.
        Run(c.seconds - 0.05f);
        EXPECT_NE(Shown(counter), std::to_string(target));
        Run(0.1f);
        EXPECT_EQ(Shown(counter), std::to_string(target));
    }
    // The fade-in ended while the count ran, and the counter stays (the default).
    EXPECT_EQ(group->alpha(), 1.0f);
    Run(1.0f);
    EXPECT_EQ(group->alpha(), 1.0f);
}

// The text is read straight after the credit, with no frame in between, so 70 has to be written by
// the balance change itself. No count tween may be started and the counter must not become
// visible.
TEST_F(CoinsFixture, AnInactiveCounterSetsItsTextAtOnce) {
    Start();
    CurrencyUiView& counter = Counter("Counter", {900.0f, 1800.0f});
    counter.gameObject().SetActive(false);
    backend->wallet().AddCurrency("GC", 70);
    EXPECT_EQ(Shown(counter), "70");
    EXPECT_FALSE(counter.CountTween().IsActive());
    EXPECT_FALSE(counter.Visible());
}

TEST_F(CoinsFixture, ASecondGainRestartsFromTheValueShownAndASpendCountsDownWithoutAPulse) {
    Start();
    CurrencyUiView& counter = Counter("Counter", {900.0f, 1800.0f});
    // With this off the counter fades out again after a count, which is what lets the test see
    // Visible() turn false after both the gain and the spend.
    counter._stayVisibleAfterGain = false;
    backend->wallet().AddCurrency("GC", 100);
    Run(0.5f);
    // The value in the middle of the count is kept as the lower bound for the restart. A restart
    // from 0 would fall below it, and one from the first target would show at least 100.
    const int shown = std::stoi(Shown(counter));
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 100);
    backend->wallet().AddCurrency("GC", 100);
    Frame();
    // The new count starts where the first one stood, not at 100.
    EXPECT_GE(std::stoi(Shown(counter)), shown);
    EXPECT_LT(std::stoi(Shown(counter)), 100);
    Run(Duration);
    EXPECT_EQ(Shown(counter), "200");
    Run(1.0f);
    EXPECT_FALSE(counter.Visible());

    ASSERT_TRUE(backend->wallet().TryTakeCurrency("GC", 150));
    EXPECT_TRUE(counter.Visible());
    bool pulsed = false;
    // The pulse is sampled on every frame, since one look at the end would miss a pulse that had
    // already finished. The count from 200 down to 50 must also be over within these 70 frames.
    for (int frame = 0; frame < 70; ++frame) {
        Frame();
        pulsed |= counter.ScaleSequence().IsActive();
    }
    EXPECT_EQ(Shown(counter), "50");
    EXPECT_FALSE(pulsed);
    Run(1.0f);
    EXPECT_FALSE(counter.Visible());
}

// --- the flight ----------------------------------------------------------------------------------------------

TEST_F(CoinsFixture, TheFlightGoesToTheLastEnabledCounterAndDisablingItHandsOver) {
    Start();
    ASSERT_NE(Layer(), nullptr);
    CurrencyUiView& first = Counter("First", {100.0f, 1800.0f});
    CurrencyUiView& second = Counter("Second", {900.0f, 1800.0f});
    Frame();
    // The layer returns a function rather than a point, and an empty one when no counter is
    // enabled, so it is checked before it is called.
    const auto target = Layer()->GetTargetPosition(FlyingParticleTypeCollection::Currency);
    ASSERT_TRUE(target);
    EXPECT_EQ(target(), engine::Vector2(900.0f, 1800.0f));
    // Second was enabled last and holds the target. Disabling it hands the target back to First,
    // and disabling First as well leaves none.
    second.gameObject().SetActive(false);
    EXPECT_EQ(Layer()->GetTargetPosition(FlyingParticleTypeCollection::Currency)(), engine::Vector2(100.0f, 1800.0f));
    first.gameObject().SetActive(false);
    EXPECT_FALSE(Layer()->GetTargetPosition(FlyingParticleTypeCollection::Currency));

    // Without a target the request draws nothing; the coins are credited all the same.
    Extensions::CollectCurrencyAt(game(), "GC", engine::Vector2(500.0f, 500.0f), 5);
    Frame();
    EXPECT_TRUE(Layer()->Flights().empty());
    EXPECT_EQ(Balance(), 5);
}

TEST_F(CoinsFixture, ParticlesShowOnlyOnTheWayAlongTheirCurveToTheEndTakenAtSpawn) {
    Start();
    CurrencyUiView& counter = Counter("Counter", {900.0f, 1800.0f});
    Frame();
    Extensions::CollectCurrencyAt(game(), "GC", engine::Vector2(100.0f, 200.0f), 4);
    Frame();
    ASSERT_EQ(Layer()->Flights().size(), 1u);
    const FlyingCurrencyView::Flight& flight = *Layer()->Flights()[0];
    ASSERT_EQ(flight.particles.size(), 4u);
    EXPECT_EQ(flight.particles[0].offset, 0.0f);
    // The distance from (100, 200) to (900, 1800) is about 1789, so each control point may lie up
    // to about 894 from the start on either axis.
    const float spread = engine::Vector2::Distance({100.0f, 200.0f}, {900.0f, 1800.0f}) * 0.5f;
    for (const auto& particle : flight.particles) {
        EXPECT_GE(particle.offset, 0.0f);
        EXPECT_LT(particle.offset, Delay);
        EXPECT_LE(std::abs(particle.control.x - 100.0f), spread);
        EXPECT_LE(std::abs(particle.control.y - 200.0f), spread);
    }

    // The target moves away: the flight still ends where the counter was at spawn.
    for (int i = 0; i < counter.gameObject().transform().childCount(); ++i)
        counter.gameObject().transform().GetChild(i)->SetPosition({0.0f, 0.0f, 0.0f});
    // Each particle is shown exactly while it is on the way: on its own curve strictly between the ends; hidden,
    // it waits at the start or has arrived at the end.
    const engine::Vector2 end(900.0f, 1800.0f);
    // Takes the nearest of 999 points with t from 0.001 to 0.999, leaving out both ends. A
    // particle can lie between two samples, hence the tolerance of 3 where the result is checked.
    auto distanceToCurve = [&](const FlyingCurrencyView::Particle& particle, engine::Vector2 at) {
        float best = 1e9f;
        for (int i = 1; i < 1000; ++i) {
            const engine::Vector2 point =
                Bezier::GetPoint(flight.start, particle.control, particle.control, end, static_cast<float>(i) / 1000);
            best = std::min(best, engine::Vector2::Distance(point, at));
        }
        return best;
    };
    // Keeps its own handle on the tween: the flight leaves Flights() when the tween ends, so the
    // loop condition must not go through the flight reference.
    const tween::Tween running = flight.tween;
    int frames = 0;
    std::vector<bool> seen(flight.particles.size(), false), arrived(flight.particles.size(), false);
    // The limit of 200 frames keeps a tween that never ends from hanging the test.
    while (running.IsActive() && frames < 200) {
        Frame();
        ++frames;
        // The frame just run may have ended the tween and removed the flight, so the loop leaves
        // before it touches the particles again.
        if (!running.IsActive()) break;
        for (std::size_t i = 0; i < flight.particles.size(); ++i) {
            const auto& particle = flight.particles[i];
            const engine::Vector3 position = particle.object->transform().position();
            const engine::Vector2 at(position.x, position.y);
            if (particle.object->activeSelf()) {
                EXPECT_FALSE(arrived[i]) << "particle " << i << " came back";
                seen[i] = true;
                EXPECT_LT(distanceToCurve(particle, at), 3.0f) << "particle " << i;
                EXPECT_GT(engine::Vector2::Distance(at, end), 0.0f);
            } else if (seen[i]) {
                // A particle may only go from waiting to shown to arrived. Hidden after having
                // been seen counts as arrived, and being shown again after that fails the check
                // above.
                arrived[i] = true;
                EXPECT_EQ(at, end) << "particle " << i;
            } else {
                EXPECT_EQ(at, flight.start) << "particle " << i;
            }
        }
    }
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i]) << i;
    EXPECT_TRUE(arrived[0]);  // the first leaves at once and lands before the tween ends
    // At 60 frames per second the tolerance of 0.05 s allows three frames of difference.
    EXPECT_NEAR(frames / 60.0f, Duration, 0.05f);
    EXPECT_TRUE(Layer()->Flights().empty());
}

}  // namespace
}  // namespace corvane::economy_test
