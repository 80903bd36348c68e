// The pause state, the main-thread dispatcher and the framework's per-frame service step.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "StartupFixture.hpp"
#include "app/AppPausedService.hpp"
#include "app/CorvaneService.hpp"
#include "app/MainThreadDispatcher.hpp"
#include "app/QueueOnMainThreadSystem.hpp"
#include "model/Contexts.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"

namespace corvane::startup_test {
namespace {

// Both handlers write to one list, so the comparison at the end checks the order across the two
// signals as well as the count. Six setter calls leave four entries, because the second true of
// each pair changes nothing and must stay silent.
TEST(AppPausedServiceTest, RaisesOnlyOnChangeWithTheNewValue) {
    AppPausedService service;
    std::vector<std::string> seen;
    service.PauseChanged.Subscribe([&](bool value) { seen.push_back(std::string("pause ") + (value ? "1" : "0")); });
    service.ShowingAdChanged.Subscribe([&](bool value) { seen.push_back(std::string("ad ") + (value ? "1" : "0")); });
    service.PauseChanged.Subscribe([&](bool value) { EXPECT_EQ(service.IsPaused(), value); });  // stored first

    service.IsPaused(true);
    service.IsPaused(true);
    service.IsShowingAd(true);
    service.IsShowingAd(true);
    service.IsPaused(false);
    service.IsShowingAd(false);
    service.IsCheckingNotificationPermissions = true;  // a plain flag
    EXPECT_EQ(seen, (std::vector<std::string>{"pause 1", "ad 1", "pause 0", "ad 0"}));
}

// Queues from another thread and waits until it has queued.
void EnqueueFromWorker(MainThreadDispatcher& dispatcher, std::function<void()> action) {
    // Capturing both parameters by reference works because the join keeps this function from
    // returning before the thread is done. The join also fixes the order: two calls in a row queue
    // their actions in call order.
    std::thread worker([&] { dispatcher.Enqueue(std::move(action)); });
    worker.join();
}

// The test thread creates the dispatcher and counts as its main thread, so action 0 runs inside
// Enqueue and never waits for a Run.
TEST(MainThreadDispatcherTest, RunsOwnThreadActionsAtOnceAndOthersInQueueOrder) {
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    dispatcher.Enqueue([&] { ran.push_back(0); });
    EXPECT_EQ(ran, std::vector<int>{0});

    EnqueueFromWorker(dispatcher, [&] { ran.push_back(1); });
    EnqueueFromWorker(dispatcher, [&] {
        // The join below blocks this action until another thread has finished Enqueue. Run must
        // therefore not hold a lock that Enqueue needs while it calls an action, or the two
        // threads would wait for each other forever.
        ran.push_back(2);
        // Queued while the batch runs: waits for the next run.
        std::thread([&] { dispatcher.Enqueue([&] { ran.push_back(3); }); }).join();
    });
    EXPECT_EQ(ran, std::vector<int>{0});

    std::thread([&] { dispatcher.Run(); }).join();  // running elsewhere does nothing
    // A Run on the wrong thread must neither call nor drop what is queued, so both actions are
    // still counted.
    EXPECT_EQ(dispatcher.PendingCount(), 2u);

    dispatcher.Run();
    // Action 3 is absent here although it was queued before this Run returned. The next Run picks
    // it up, so an action that keeps queueing from elsewhere cannot stretch one Run without end.
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    dispatcher.Run();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
}

// Run lets the exception out to its caller. The action that threw is used up, otherwise the second
// Run would throw again, while the one behind it stays queued and still gets its turn.
TEST(MainThreadDispatcherTest, AFailingActionKeepsTheRestPending) {
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    EnqueueFromWorker(dispatcher, [&] { ran.push_back(1); });
    EnqueueFromWorker(dispatcher, [] { throw std::runtime_error("callback failed"); });
    EnqueueFromWorker(dispatcher, [&] { ran.push_back(3); });
    EXPECT_THROW(dispatcher.Run(), std::runtime_error);
    EXPECT_EQ(ran, std::vector<int>{1});
    dispatcher.Run();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    // An empty function is refused when it is queued, where the caller can be found, and not later
    // when it would be called.
    EXPECT_THROW(dispatcher.Enqueue(nullptr), std::invalid_argument);
}

// The service is one instance shared by the whole process, and tests here hand it pointers to
// their own locals. They depend on the base fixture to clear that state before the next test.
class CorvaneServiceTest : public StartupTest {};

TEST_F(CorvaneServiceTest, QueuedActionsWaitWhilePausedAndRunInOrderAfterTheResume) {
    AppPausedService paused;
    MainThreadDispatcher dispatcher;
    CorvaneService& service = CorvaneService::Instance();
    service.Init(nullptr, &paused, &dispatcher);
    std::vector<std::string> ran;
    int sessionFrames = 0;
    service.SetSessionsService(nullptr, [&] { ++sessionFrames; });  // no sessions yet: no frame step

    paused.IsPaused(true);
    EnqueueFromWorker(dispatcher, [&] { ran.push_back("first"); });
    EnqueueFromWorker(dispatcher, [&] { ran.push_back("second"); });
    dispatcher.Enqueue([&] { ran.push_back("main"); });  // on the main thread: at once, even while paused
    // Two updates while paused show that the waiting actions are held back and not lost.
    service.Update();
    service.Update();
    EXPECT_EQ(ran, std::vector<std::string>{"main"});

    paused.IsPaused(false);
    service.Update();
    // One update after the resume empties the queue, and the held actions keep the order in which
    // they were queued.
    EXPECT_EQ(ran, (std::vector<std::string>{"main", "first", "second"}));
    EXPECT_EQ(sessionFrames, 0);
}

// The steps are registered as ads, sessions, themes, audio, the reverse of how they are expected
// to run. The order therefore has to come from Deinit and cannot be the order of the setter calls.
TEST_F(CorvaneServiceTest, DeinitRunsWhatIsSetInShutdownOrder) {
    struct RecordingPrefs : StavoPlayerPrefs {
        std::vector<std::string>* log = nullptr;
        // Writes through log without a check, so the pointer has to be set before Deinit can reach
        // this.
        void Save() override { log->push_back("prefs"); }
    };
    std::vector<std::string> log;
    CorvaneService& service = CorvaneService::Instance();
    service.Deinit();  // nothing set: nothing happens
    EXPECT_TRUE(log.empty());

    RecordingPrefs prefs;
    prefs.log = &log;
    service.Init(&prefs, nullptr, nullptr);
    service.Deinit();  // quitting before any service loader ran: only the preferences are saved
    EXPECT_EQ(log, std::vector<std::string>{"prefs"});

    log.clear();
    // The services are opaque here; any non-null address stands for a set service.
    auto* marker = reinterpret_cast<void*>(&log);
    service.SetAdService(static_cast<AdService*>(marker), [&] { log.push_back("ads"); });
    service.SetSessionsService(
        static_cast<SessionsService*>(marker), [] {}, [&] { log.push_back("sessions"); });
    service.Themes(static_cast<ThemesService*>(marker), [&] { log.push_back("themes"); });
    service.Audio(static_cast<AudioService*>(marker), [&] { log.push_back("audio"); });
    // No second Init is made: the preferences given earlier survive the previous Deinit, which is
    // why "prefs" shows up again between sessions and ads.
    service.Deinit();
    EXPECT_EQ(log, (std::vector<std::string>{"audio", "themes", "sessions", "prefs", "ads"}));
}

// Audio and sessions both throw, with different exception types, so the test can tell which error
// comes out. The steps after them must still run, because a failure in one service may not cost
// the player the saved preferences.
TEST_F(CorvaneServiceTest, DeinitRunsEveryStepWhenOneThrowsAndRaisesTheFirstError) {
    struct RecordingPrefs : StavoPlayerPrefs {
        std::vector<std::string>* log = nullptr;
        void Save() override { log->push_back("prefs"); }
    };
    std::vector<std::string> log;
    RecordingPrefs prefs;
    prefs.log = &log;
    CorvaneService& service = CorvaneService::Instance();
    service.Init(&prefs, nullptr, nullptr);
    auto* marker = reinterpret_cast<void*>(&log);
    service.Audio(static_cast<AudioService*>(marker), [&] {
        log.push_back("audio");
        throw std::runtime_error("audio failed");
    });
    service.SetSessionsService(
        static_cast<SessionsService*>(marker), [] {},
        [&] {
            log.push_back("sessions");
            throw std::logic_error("sessions failed");
        });
    service.SetAdService(static_cast<AdService*>(marker), [&] { log.push_back("ads"); });
    // std::logic_error does not derive from std::runtime_error. If Deinit raised the later
    // sessions error, it would pass this handler by and fail the test.
    try {
        service.Deinit();
        ADD_FAILURE() << "the errors were swallowed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "audio failed");
    }
    // Themes were never set here, so that step is skipped without leaving a gap in the order.
    EXPECT_EQ(log, (std::vector<std::string>{"audio", "sessions", "prefs", "ads"}));
}

TEST_F(CorvaneServiceTest, QueueOnMainThreadSystemPublishesTheDispatcher) {
    Contexts contexts;
    MainThreadDispatcher dispatcher;
    QueueOnMainThreadSystem system(contexts, &dispatcher);
    system.Initialize();
    ASSERT_TRUE(contexts.app->hasMainThreadDispatcher());
    EXPECT_EQ(contexts.app->mainThreadDispatcher().Value, &dispatcher);
    // The refused second call must leave the first component in place, since the TearDown below
    // still has to find and remove it.
    EXPECT_ANY_THROW(system.Initialize());  // a unique component set twice
    system.TearDown();
    EXPECT_FALSE(contexts.app->hasMainThreadDispatcher());
    system.TearDown();  // nothing left to remove
}

}  // namespace
}  // namespace corvane::startup_test
