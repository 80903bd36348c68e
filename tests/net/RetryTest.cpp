/*
 * Drives the retry helpers with an operation that fails a chosen number of times, then checks the
 * attempts made, the warnings logged and the errors left in the task. The operation counts its
 * runs in a fixture field, so that count is both the evidence and, on success, the result. Waits
 * run on the frame host's clock, which the tests step by hand; with no delay or a zero one the
 * task must already be finished when the call returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "async/Task.hpp"
#include "common/TestEnvironment.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/StaticReset.hpp"
#include "services/logging/ILogger.hpp"
#include "services/networking/NetworkingExtensions.hpp"

using corvane::AggregateException;
using corvane::NetworkingExtensions;
using corvane::RetryException;

namespace {

class RecordingLogger final : public corvane::ILogger {
public:
    std::vector<std::string> warnings;
    void Debug(std::string_view) override {}
    void Info(std::string_view) override {}
    // Copies the text, since a string_view may point at a buffer that is gone by the time the test
    // reads it.
    void Warn(std::string_view text) override { warnings.emplace_back(text); }
    void Error(std::string_view) override {}
    bool Assert(bool condition, std::string_view) override { return condition; }
    bool Assert(const std::function<bool()>& condition, std::string_view) override { return condition(); }
};

class Retry : public ::testing::Test {
protected:
    void SetUp() override {
        // One test below expects an exact number of captured console warnings, so nothing from an
        // earlier test may be left over.
        engine::StaticReset::RunAll();
        engine::FrameHost::Instance().Reset();
        corvane::testsupport::CaptureLogging();
    }

    // An operation that fails `failures` times (with std::runtime_error), then yields the attempt count.
    std::function<async::Task<int>()> FailingThen(int failures) {
        // The co_return makes this lambda a coroutine, so the throw is handled by the returned
        // task's promise. With failures = 2, runs 1 and 2 throw and run 3 yields 3.
        return [this, failures]() -> async::Task<int> {
            ++attempts;
            if (attempts <= failures) throw std::runtime_error("attempt failed");
            co_return attempts;
        };
    }

    // Unpacks the aggregate by rethrowing it. An exception of another type is not caught here and
    // so fails the calling test.
    static std::vector<std::exception_ptr> InnerErrors(const async::Task<int>& task) {
        try {
            std::rethrow_exception(task.Exception());
        } catch (const AggregateException& error) {
            return error.InnerExceptions();
        }
        return {};
    }

    static std::string Message(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    // Shared by the operations a test creates; a second retry in the same test must set it back to
    // 0 first.
    int attempts = 0;
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
};

TEST_F(Retry, NoRetriesOrNegativeMeansOneAttemptAndTheAggregateEndsWithTheRetryError) {
    for (int maxRetries : {0, -3}) {
        SCOPED_TRACE(maxRetries);
        attempts = 0;
        logger->warnings.clear();
        auto task = NetworkingExtensions::RetryOnException<int>(FailingThen(100), maxRetries, nullptr, logger);
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_EQ(attempts, 1);
        const auto inner = InnerErrors(task);
        // The one attempt's own error comes first and the closing retry error last.
        ASSERT_EQ(inner.size(), 2u);
        EXPECT_EQ(Message(inner[0]), "attempt failed");
        EXPECT_EQ(Message(inner[1]), "Error after 1 tries.");
        ASSERT_EQ(logger->warnings.size(), 1u);
        // The limit reads 0 in the pass with -3 as well, so a negative limit is reported as zero.
        EXPECT_EQ(
            logger->warnings[0],
            "Exception of type std.runtime_error caught while running the method. Current try: 0. Will retry until: 0");
    }
}

TEST_F(Retry, AlwaysFailingRunsEveryAttemptAndLogsEachOne) {
    auto task = NetworkingExtensions::RetryOnException<int>(
        FailingThen(100), 5, [](int i) { return 0.5f * i; }, logger);
    engine::FrameHost::Instance().StepFrames(5);
    EXPECT_FALSE(task.IsCompleted());  // the waits run on the host's clock
    // For i from 0 to 5 the waits add up to 7.5 seconds; 40 steps of 0.5 cover 20, and the bound
    // keeps a stuck task from looping forever.
    for (int i = 0; i < 40 && !task.IsCompleted(); ++i) engine::FrameHost::Instance().Step(0.5);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(attempts, 6);
    ASSERT_EQ(logger->warnings.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(logger->warnings[i],
                  "Exception of type std.runtime_error caught while running the method. Current try: " +
                      std::to_string(i) + ". Will retry until: 5");
    const auto inner = InnerErrors(task);
    // Five retries make six attempts, hence six attempt errors plus the closing one at index 6.
    ASSERT_EQ(inner.size(), 7u);
    EXPECT_EQ(Message(inner[6]), "Error after 6 tries.");
    EXPECT_THROW(std::rethrow_exception(inner[6]), RetryException);
}

TEST_F(Retry, TwoFailuresThenSuccessGivesTheThirdResult) {
    auto task = NetworkingExtensions::RetryOnException<int>(FailingThen(2), 5, nullptr, logger);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 3);
    EXPECT_EQ(logger->warnings.size(), 2u);
}

TEST_F(Retry, TheConstantWaitComesBeforeTheFirstAttemptToo) {
    auto task = NetworkingExtensions::RetryOnExceptionWithConstantDelay<int>(FailingThen(0), 5, 3.0f, logger);
    engine::FrameHost::Instance().Step(2.9);
    EXPECT_EQ(attempts, 0);
    // The clock now stands at 3.1 seconds, past the 3.0 wait; at 2.9 nothing had run.
    engine::FrameHost::Instance().Step(0.2);
    EXPECT_EQ(attempts, 1);
    ASSERT_TRUE(task.IsCompleted());
}

TEST_F(Retry, WithoutALoggerTheWarningsGoToTheLibraryLoggerOrTheConsole) {
    auto library = NetworkingExtensions::RetryOnException<int>(FailingThen(1), 1, nullptr);
    ASSERT_TRUE(library.IsCompleted());
    // Left at 2, the counter would let the second operation succeed at once, and no second warning
    // would appear.
    attempts = 0;
    auto console = NetworkingExtensions::RetryOnExceptionWithConstantDelay<int>(FailingThen(1), 1, 0.0f);
    ASSERT_TRUE(console.IsCompleted());
    const auto lines = engine::Console::Captured(engine::LogChannel::Warning);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("NetworkingExtensions"), std::string::npos);
    // rfind with position 0 matches only at the start of the line, so this warning carries no
    // prefix, unlike the first.
    EXPECT_EQ(lines[1].rfind("Exception of type std.runtime_error", 0), 0u);
}

TEST_F(Retry, NegativeOrNonFiniteWaitsCountAsNone) {
    for (float wait : {-5.0f, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
        attempts = 0;
        auto task = NetworkingExtensions::RetryOnException<int>(
            FailingThen(0), 2, [wait](int) { return wait; }, logger);
        EXPECT_TRUE(task.IsCompleted());
    }
}

}  // namespace
