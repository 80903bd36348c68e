// Deep links and push messages reaching the game: a link becomes the App context's DynamicLink through the
// main-thread dispatcher once the game is ready, is reported by its "id", and is consumed by the level
// processor when it names a level; push messages are kept for the session report and reported at the next
// dispatch, or only logged in a development build.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/MainThreadDispatcher.hpp"
#include "app/appsystems/DynamicLinkSystems.hpp"
#include "app/appsystems/FirebaseFeature.hpp"
#include "level/LevelFeature.hpp"
#include "level/LevelFixture.hpp"
#include "sdk/messaging/DynamicLinks.hpp"
#include "sdk/messaging/FirebaseMessaging.hpp"
#include "services/messaging/FirebaseMessagingService.hpp"
#include "services/tracking/MessagingTrackingExtension.hpp"

namespace corvane::leveltest {
namespace {

// Runs the link systems together with the real level feature, so a test can follow a link from the
// library to the level it starts.
class DeepLinks : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        C().app->SetMainThreadDispatcher(&dispatcher);
        feature = std::make_shared<Feature>();
        feature->Add(std::make_shared<FirebaseFeature>(C()));
        // The hub is looked up when the systems call the function, not when they are built.
        links = std::make_shared<DynamicLinkSystems>(C(), [this]() -> ITracking* { return hub.get(); });
        feature->Add(links);
        // The links go in ahead of the levels and the cleanup systems after both, so what a frame
        // raises can be read by the later systems before it is cleared.
        feature->Add(std::make_shared<LevelFeature>(C()));
        feature->Add(std::make_shared<GameCleanupSystems>(C()));
        feature->Add(std::make_shared<GameStateCleanupSystems>(C()));
        feature->Add(std::make_shared<InputCleanupSystems>(C()));
        feature->CommitChanges();
        feature->Initialize();
        Frame();
    }
    // The feature goes first, while the contexts and the hub that its systems work with are still
    // there. The handler count is read between the two steps, so that the feature's own tear-down
    // has to account for it.
    void TearDown() override {
        feature->TearDown();
        EXPECT_EQ(sdk::DynamicLinks::Handlers(), 0) << "the tear-down lets go of the links library";
        LevelTest::TearDown();
    }
    // A frame as the entry object runs it: the dispatcher's actions, then the systems.
    void DispatchAndFrame() {
        // Running the dispatcher first lets a queued link be set before the systems look for it.
        // The second frame gives time to work that a system sets off after its reader has already
        // run.
        dispatcher.Run();
        Frame();
        Frame();
    }
    // The ids come in the order of reporting. Every recorded event of this name is expected to
    // carry an "id", since the result of Find is used straight away.
    std::vector<std::string> Opened() const {
        std::vector<std::string> ids;
        for (const LoggedEvent& e : proxy->Named("notification_open")) ids.push_back(e.Find("id")->StringValue());
        return ids;
    }

    MainThreadDispatcher dispatcher;
    std::shared_ptr<DynamicLinkSystems> links;
};

TEST_F(DeepLinks, ALinkWaitsForTheReadyGameIsReportedAndStartsItsLevel) {
    // The link arrives before anyone has subscribed, so it has to be held by the library itself;
    // running the dispatcher now finds nothing to do.
    sdk::DynamicLinks::Receive("qor://open?level=12&id=x");
    DispatchAndFrame();
    EXPECT_FALSE(C().app->hasDynamicLink()) << "nothing listens before the game is ready";
    C().app->isGameReady(true);
    Frame();  // subscribes; the waiting link is handed over from the library's thread
    EXPECT_FALSE(C().app->hasDynamicLink()) << "the link waits for the dispatcher";
    DispatchAndFrame();
    EXPECT_EQ(Opened(), std::vector<std::string>{"x"});
    EXPECT_FALSE(C().app->hasDynamicLink()) << "the level processor consumed it";
    // The level number is taken from the link, so 12 is the last level the provider was asked to
    // create.
    EXPECT_EQ(game.provider.created.back(), 12);
}

// The second link names its level twice and the third has an id of 9000 characters. Both are
// dropped whole: neither is reported, stored or played, even though each has a level.
TEST_F(DeepLinks, LinksWithoutALevelStayAndUnreadableOnesAreDroppedOnceBeforeAnyProcessor) {
    C().app->isGameReady(true);
    Frame();
    struct Case {
        std::string url;
        bool tracked, stays;
    } cases[] = {
        {"qor://open?id=y", true, true},
        {"qor://open?level=3&level=4&id=z", false, false},
        {"qor://open?level=5&id=" + std::string(9000, 'a'), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 60));
        // Only the events are cleared for each row; warnings and created levels keep adding up, so
        // they are compared with counts taken before the link arrives.
        proxy->events.clear();
        const std::size_t warned = Warnings().size();
        const std::size_t started = game.provider.created.size();
        sdk::DynamicLinks::Receive(c.url);
        DispatchAndFrame();
        EXPECT_EQ(Opened().size(), c.tracked ? 1u : 0u);
        EXPECT_EQ(C().app->hasDynamicLink(), c.stays);
        EXPECT_EQ(game.provider.created.size(), started) << "no level starts";
        EXPECT_EQ(Warnings().size() - warned, c.tracked ? 0u : 1u) << "one line per dropped link";
    }
}

// A game switch readies the game again: the links library is still asked once, so a link arrives once.
TEST_F(DeepLinks, ASecondReadyGameDoesNotSubscribeAgain) {
    C().app->isGameReady(true);
    Frame();
    C().app->isGameReady(false);
    Frame();
    C().app->isGameReady(true);
    Frame();
    EXPECT_EQ(sdk::DynamicLinks::Handlers(), 1);
    sdk::DynamicLinks::Receive("qor://open?id=once");
    // The dispatcher is not run here, so the queue still shows one action for each handler that
    // got the link. A second subscription would make it 2.
    EXPECT_EQ(dispatcher.PendingCount(), 1u);
}

TEST_F(DeepLinks, OutsideIdsAreMadeValidTextOfAtMostAHundredCodePoints) {
    EXPECT_EQ(MessagingTrackingExtension::SafeId("abc"), "abc");
    // The literal is split because a hex escape takes all hex digits after it, and "b" is one. The
    // bytes EF BF BD are U+FFFD, the replacement character.
    EXPECT_EQ(MessagingTrackingExtension::SafeId("a\xff"
                                                 "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(MessagingTrackingExtension::SafeId("\xC3"), "\xEF\xBF\xBD") << "a cut sequence";
    // Each refused byte is replaced by itself: two bytes here give two replacement characters, and
    // the three bytes of the surrogate below give three.
    EXPECT_EQ(MessagingTrackingExtension::SafeId("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD") << "overlong";
    EXPECT_EQ(MessagingTrackingExtension::SafeId("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD")
        << "a surrogate";
    std::string long_;
    for (int i = 0; i < 150; ++i) long_ += "\xC3\xA4";  // ä
    const std::string cut = MessagingTrackingExtension::SafeId(long_);
    // The limit counts code points, not bytes: 100 letters of two bytes each make 200 bytes, and
    // the cut falls between two letters.
    EXPECT_EQ(cut.size(), 200u);
    EXPECT_EQ(cut, long_.substr(0, 200));
}

class PushMessages : public LevelTest {
protected:
    // Deinit comes before the base tear-down because the service was given a pointer to the hub.
    // One test has already called it by then, so a second call must do no harm.
    void TearDown() override {
        service.Deinit();
        LevelTest::TearDown();
    }
    void Init(bool development) {
        // The service never runs its report directly; it hands it to this function, which only
        // queues it until a test runs the dispatcher.
        service.Init(
            development, [this](std::function<void()> action) { dispatcher.Enqueue(std::move(action)); }, hub.get());
    }
    static sdk::FirebaseMessage Push() {
        sdk::FirebaseMessage message;
        // The line break in the sender lets the logging test see whether control characters are
        // escaped.
        message.From = "sender\n1";
        message.Data = {{"id", "abc"}, {"campaign", "winter"}};
        return message;
    }
    std::size_t Opens() const { return proxy->Named("notification_open").size(); }

    MainThreadDispatcher dispatcher;
    FirebaseMessagingService service;
};

TEST_F(PushMessages, AReleaseBuildKeepsTheMessageAndReportsItAtTheNextDispatch) {
    Init(false);
    EXPECT_TRUE(sdk::FirebaseMessaging::TokenRegistrationOnInitEnabled());
    sdk::FirebaseMessaging::DeliverToken("secret-token");
    EXPECT_TRUE(service.HasToken());
    EXPECT_EQ(service.Token(), "secret-token");
    sdk::FirebaseMessaging::DeliverMessage(Push());
    EXPECT_TRUE(service.HasMessage());
    EXPECT_EQ(Opens(), 0u) << "reported on the main thread, not on the library's";
    dispatcher.Run();
    ASSERT_EQ(Opens(), 1u);
    EXPECT_EQ(proxy->Named("notification_open")[0].Find("id")->StringValue(), "abc");
    const auto message = service.ConsumeMessage();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Id, "abc");
    // Consuming empties the slot, so the second call returns nothing.
    EXPECT_FALSE(service.ConsumeMessage());
    EXPECT_FALSE(service.HasMessage());
}

TEST_F(PushMessages, ADevelopmentBuildOnlyLogsWithoutTheTokenOrRawControlCharacters) {
    Init(true);
    sdk::FirebaseMessaging::DeliverToken("secret-token");
    sdk::FirebaseMessaging::DeliverMessage(Push());
    // Run gives a wrongly queued report its chance to show up in the count of opens below.
    dispatcher.Run();
    EXPECT_FALSE(service.HasToken());
    EXPECT_FALSE(service.HasMessage());
    EXPECT_EQ(Opens(), 0u);
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
    std::vector<std::string> lines;
    // All three channels are searched, so the token cannot slip through as a warning or an error.
    for (engine::LogChannel channel : {engine::LogChannel::Log, engine::LogChannel::Warning, engine::LogChannel::Error})
        for (const std::string& line : engine::Console::Captured(channel)) lines.push_back(line);
    bool sender = false;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        // The doubled backslash matches a backslash followed by the letter n, which is how the
        // line break must appear in the log.
        sender = sender || line.find("Received a new message from: sender\\n1") != std::string::npos;
    }
    EXPECT_TRUE(sender);
}

TEST_F(PushMessages, DeinitStopsListening) {
    Init(false);
    service.Deinit();
    sdk::FirebaseMessaging::DeliverMessage(Push());
    EXPECT_FALSE(service.HasMessage());
    EXPECT_EQ(sdk::FirebaseMessaging::MessageHandlers(), 0);
}

}  // namespace
}  // namespace corvane::leveltest
