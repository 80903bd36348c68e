// The ids a data request carries: the advertising id read through the runtime bridge, the engine's asynchronous
// advertising-id request, and the analytics instance id answered on a worker thread.

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "async/Task.hpp"
#include "common/TestEnvironment.hpp"
#include "consent/AndroidAdvertisementIdService.hpp"
#include "engine/AdvertisingIdentifier.hpp"
#include "engine/FrameHost.hpp"
#include "engine/StaticReset.hpp"
#include "sdk/analytics/FirebaseAnalytics.hpp"
#include "sdk/bridge/RuntimeBridge.hpp"
#include "sdk/bridge/RuntimeBridgeObject.hpp"

namespace corvane {
namespace {

using sdk::BridgeError;
using sdk::BridgeNull;
using sdk::BridgeValue;
using sdk::RuntimeBridge;
using sdk::RuntimeBridgeObject;

// The bridge's answers, the console and the analytics records are static, so the fixture resets
// them around each test.
class AdvertisingIds : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        engine::FrameHost::Instance().Reset();
        testsupport::CaptureLogging();
    }
    void TearDown() override {
        engine::StaticReset::RunAll();
        // CaptureLogging switched the echo off; it goes back on here so that later tests in the
        // same process print again.
        engine::Console::SetEcho(true);
    }
    // Joins the lines channel by channel, not in the order they were written, so the result suits
    // a search for a text but not a check of the order of lines.
    static std::string WholeLog() {
        std::string text;
        for (engine::LogChannel channel :
             {engine::LogChannel::Log, engine::LogChannel::Warning, engine::LogChannel::Error})
            for (const std::string& line : engine::Console::Captured(channel)) text += line + "\n";
        return text;
    }
    // Steps frames (real time apart, for the workers) until `done` or a few seconds passed.
    static bool StepUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame, so one that already holds costs no step. With
        // 2000 rounds of at least 1 ms each, the wait gives up after two seconds or more.
        for (int i = 0; i < 2000 && !done(); ++i) {
            engine::FrameHost::Instance().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, which also counts a condition met by the last frame. The predicate must
        // therefore bear being called again after it has returned true.
        return done();
    }
};

// Getting the id takes three bridge calls in a row: currentActivity, getAdvertisingIdInfo, getId.
// Each failing case breaks one of them and expects the empty id instead of an exception.
TEST_F(AdvertisingIds, TheAdvertisingIdComesFromPlayServicesThroughTheBridgeElseAllZeros) {
    const std::string id = "38400000-8cf0-11bd-b23e-10b96e40000d";
    struct Case {
        const char* what;
        BridgeValue activity;
        BridgeValue info;
        BridgeValue getId;
        std::string expected;
    };
    const std::string player = RuntimeBridgeObject::PlayerClassName;
    // A class name serves as the answer object: getAdvertisingIdInfo answers with this string, and
    // getId is then called on it.
    const std::string info = RuntimeBridgeObject::AdvertisingIdInfoClassName;
    const std::vector<Case> cases = {
        {"a device with Play services", std::string(RuntimeBridgeObject::ActivityClassName), info, id, id},
        {"no activity", BridgeNull{}, info, id, AndroidAdvertisementIdService::EmptyId},
        {"the client throws", std::string(RuntimeBridgeObject::ActivityClassName),
         BridgeError{"GooglePlayServicesNotAvailableException"}, id, AndroidAdvertisementIdService::EmptyId},
        {"no answer object", std::string(RuntimeBridgeObject::ActivityClassName), BridgeNull{}, id,
         AndroidAdvertisementIdService::EmptyId},
        {"getId throws", std::string(RuntimeBridgeObject::ActivityClassName), info, BridgeError{"IOException"},
         AndroidAdvertisementIdService::EmptyId},
    };
    for (const Case& c : cases) {
        // Drops the answers and recorded calls of the case before, so no case leans on an earlier
        // one.
        RuntimeBridge::Reset();
        engine::Console::ClearCaptured();
        RuntimeBridge::SetAnswer(player, "currentActivity", c.activity);
        RuntimeBridge::SetAnswer(RuntimeBridgeObject::AdvertisingIdClientClassName, "getAdvertisingIdInfo", c.info);
        // In every failing case but the last, getId would still answer the real id, so the empty
        // id shows that the earlier failure ended the chain.
        RuntimeBridge::SetAnswer(info, "getId", c.getId);
        EXPECT_EQ(AndroidAdvertisementIdService::GetAdvertisementId(), c.expected) << c.what;
        // The id must stay out of the log even in the case that succeeds.
        EXPECT_EQ(WholeLog().find(id), std::string::npos) << c.what;
    }

    // The calls as they reach the bridge: the activity is handed to the client.
    RuntimeBridge::Reset();
    // No answer is set for currentActivity: after a reset the bridge is expected to supply the
    // activity itself, as the check on calls[1] confirms.
    RuntimeBridge::SetAnswer(RuntimeBridgeObject::AdvertisingIdClientClassName, "getAdvertisingIdInfo", info);
    RuntimeBridge::SetAnswer(info, "getId", id);
    ASSERT_EQ(AndroidAdvertisementIdService::GetAdvertisementId(), id);
    const std::vector<sdk::BridgeCall> calls = RuntimeBridge::Calls();
    // Stops the test on a wrong count, since the lines below index the list.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], (sdk::BridgeCall{player, "currentActivity", {}}));
    EXPECT_EQ(calls[1], (sdk::BridgeCall{RuntimeBridgeObject::AdvertisingIdClientClassName,
                                         "getAdvertisingIdInfo",
                                         {std::string(RuntimeBridgeObject::ActivityClassName)}}));
    EXPECT_EQ(calls[2], (sdk::BridgeCall{info, "getId", {}}));

    // This machine has no Play services: zeros, and the log line names only the failure.
    RuntimeBridge::Reset();
    engine::Console::ClearCaptured();
    EXPECT_EQ(AndroidAdvertisementIdService::GetAdvertisementId(), AndroidAdvertisementIdService::EmptyId);
    EXPECT_NE(WholeLog().find("Exception thrown while trying to get Android Ad Id"), std::string::npos) << WholeLog();
}

TEST_F(AdvertisingIds, TheEnginesRequestAnswersAtALaterFrameOrIsRefusedAtOnce) {
    int answers = 0;
    std::string answered;
    // The tracking flag and the empty error text are checked inside the callback, so they are only
    // tested when an answer arrives; the counter shows whether one did.
    const auto callback = [&](const std::string& id, bool tracking, const std::string& error) {
        ++answers;
        answered = id;
        EXPECT_TRUE(tracking);
        EXPECT_TRUE(error.empty());
    };
    // The desktop has no advertising id.
    EXPECT_FALSE(engine::AdvertisingIdentifier::RequestAsync(callback));
    // A frame after the refusal shows that no late answer follows.
    engine::FrameHost::Instance().Step();
    EXPECT_EQ(answers, 0);

    engine::AdvertisingIdentifier::SetDeviceAnswer(std::string("ad-id"));
    ASSERT_TRUE(engine::AdvertisingIdentifier::RequestAsync(callback));
    EXPECT_EQ(answers, 0);  // never inside the request
    engine::FrameHost::Instance().Step();
    // Two frames leave room for the answer to come at either one, while the count of exactly one
    // rules out a repeated answer.
    engine::FrameHost::Instance().Step();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answered, "ad-id");
}

// Callers drop the returned task and watch the referenced variables instead, so those must live
// until the coroutine has ended. On success id is filled; on failure only error is.
async::Task<void> AwaitInstanceId(std::string& id, std::string& error, std::thread::id& resumedOn) {
    try {
        id = co_await sdk::FirebaseAnalytics::GetAnalyticsInstanceIdAsync();
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Reached on both paths. There is no suspension between filling id and this line, so when the
    // coroutine resumes on the main thread, a poll there that sees the id also sees the thread.
    resumedOn = std::this_thread::get_id();
}

TEST_F(AdvertisingIds, TheInstanceIdTaskEndsOnAWorkerAndResumesOnTheMainThread) {
    std::string first, second, error;
    std::thread::id resumedOn;
    // Held before the request is made, so the answer cannot arrive during the five frames below.
    sdk::FirebaseAnalytics::HoldAnalyticsInstanceId();
    AwaitInstanceId(first, error, resumedOn);
    for (int i = 0; i < 5; ++i) engine::FrameHost::Instance().Step();
    EXPECT_TRUE(first.empty());  // held: no answer yet
    sdk::FirebaseAnalytics::ReleaseAnalyticsInstanceId();
    ASSERT_TRUE(StepUntil([&] { return !first.empty(); }));
    // The test body runs on the main thread, so its own thread id is the one to expect.
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;

    // The same installation answers the same id; a set one replaces it.
    AwaitInstanceId(second, error, resumedOn);
    ASSERT_TRUE(StepUntil([&] { return !second.empty(); }));
    EXPECT_EQ(second, first);
    sdk::FirebaseAnalytics::SetAnalyticsInstanceId("set-id");
    std::string third;
    AwaitInstanceId(third, error, resumedOn);
    ASSERT_TRUE(StepUntil([&] { return !third.empty(); }));
    EXPECT_EQ(third, "set-id");

    // A failing SDK ends the task with its error, rethrown where it is awaited.
    sdk::FirebaseAnalytics::FailAnalyticsInstanceId("instance id unavailable");
    std::string none;
    // The three successful awaits left the shared error text empty, so the wait below can take any
    // text in it as this failure. The failure also wins over the id set above.
    AwaitInstanceId(none, error, resumedOn);
    ASSERT_TRUE(StepUntil([&] { return !error.empty(); }));
    EXPECT_EQ(error, "instance id unavailable");
    EXPECT_TRUE(none.empty());
    // One request for each of the four awaits: the repeated one is counted again, and so is the
    // one that failed.
    EXPECT_EQ(sdk::FirebaseAnalytics::AnalyticsInstanceIdRequests(), 4u);
}

}  // namespace
}  // namespace corvane
