/*
 * Checks the path of a log line from a logger to the console channels. The fixture clears static
 * state and captures console output, so a test reads back exactly what was written per channel.
 * LibraryLogger lines appear only after LoggingInitializingService::Initialize, while StavoLogger
 * writes to the console directly. The remaining tests cover asserts, naming and concurrent
 * writers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/logging/LogManager.hpp"
#include "services/logging/LoggingInitializingService.hpp"
#include "services/logging/StavoLogger.hpp"
#include "services/logging/TypeName.hpp"

namespace Qor {
class CellView {};
}  // namespace Qor

namespace corvane {

// Declared directly in corvane, not in the unnamed namespace below. Its expected name carries no
// namespace, whereas Qor.CellView keeps its own.
class LoaderCollection {};

namespace {

using engine::Console;
using engine::LogChannel;

class Logging : public ::testing::Test {
protected:
    // Leaves logging uninitialised, so a test that expects lines from a LibraryLogger has to call
    // Initialize itself. Capture starts last, after the console has been reset.
    void SetUp() override {
        engine::StaticReset::RunAll();
        LoggingInitializingService::StaticReload();
        Console::Reset();
        Console::SetEcho(false);
        Console::StartCapture();
    }
    // Undoes Initialize, so the next test in the process does not inherit a working appender.
    void TearDown() override {
        LoggingInitializingService::StaticReload();
        Console::Reset();
    }
    static std::vector<std::string> Lines(LogChannel channel) { return Console::Captured(channel); }
};

TEST_F(Logging, NamedLinesBeforeTheAppenderVanishAndLaterOnesReachEarlierLoggers) {
    LibraryLogger early("NetworkingExtensions");
    early.Warn("lost");
    early.Error("lost too");
    StavoLogger().Info("Loading finished.");  // straight to the console, from the start
    EXPECT_TRUE(Lines(LogChannel::Warning).empty());
    EXPECT_TRUE(Lines(LogChannel::Error).empty());
    EXPECT_EQ(Lines(LogChannel::Log), std::vector<std::string>{"Loading finished."});

    LoggingInitializingService::Initialize();
    EXPECT_TRUE(LoggingInitializingService::IsInitialized());
    // The logger was created before Initialize and still works, so code may hold loggers from
    // early on and needs no new ones afterwards.
    early.Warn("no connection");
    EXPECT_EQ(Lines(LogChannel::Warning), std::vector<std::string>{"[Warn] NetworkingExtensions: no connection"});
    EXPECT_TRUE(Lines(LogChannel::Error).empty());  // nothing of the earlier lines was kept

    // A second Initialize does not double the lines.
    LoggingInitializingService::Initialize();
    early.Warn("once");
    // The two lines are "no connection" and "once"; a second appender would have made it three.
    EXPECT_EQ(Lines(LogChannel::Warning).size(), 2u);
}

TEST_F(Logging, FormatAndRoutingPerLevel) {
    LoggingInitializingService::Initialize();
    LibraryLogger logger("Corvane.Test");
    logger.Trace("t");
    logger.Debug("d");
    logger.Info("i {} braces are text");
    logger.Warn("w");
    logger.Error("e");
    logger.Fatal("f");
    EXPECT_EQ(Lines(LogChannel::Log), (std::vector<std::string>{"[Trace] Corvane.Test: t", "[Debug] Corvane.Test: d",
                                                                "[Info] Corvane.Test: i {} braces are text"}));
    EXPECT_EQ(Lines(LogChannel::Warning), std::vector<std::string>{"[Warn] Corvane.Test: w"});
    EXPECT_EQ(Lines(LogChannel::Error),
              (std::vector<std::string>{"[Error] Corvane.Test: e", "[Fatal] Corvane.Test: f"}));

    // On and Off are thresholds, not message levels.
    logger.Log(LogLevel::On, "x");
    logger.Log(LogLevel::Off, "x");
    // The six are the three log, one warning and two error lines checked above, so On and Off
    // added nothing.
    EXPECT_EQ(Lines(LogChannel::Log).size() + Lines(LogChannel::Warning).size() + Lines(LogChannel::Error).size(), 6u);
}

TEST_F(Logging, AssertWritesOnlyOnFailureAndNeverThrows) {
    LoggingInitializingService::Initialize();
    LibraryLogger library("Asserts");
    StavoLogger console;
    // The order of this list fixes the order of the expected error lines: the library's line with
    // level and name first, then the console's bare text.
    for (ILogger* logger : std::initializer_list<ILogger*>{&library, &console}) {
        EXPECT_TRUE(logger->Assert(true, "unseen"));
        int evaluated = 0;
        // This overload takes the condition as a callable; the counter shows that it runs exactly
        // once, even when it fails.
        EXPECT_FALSE(logger->Assert(
            [&] {
                ++evaluated;
                return false;
            },
            "broken"));
        EXPECT_EQ(evaluated, 1);
    }
    EXPECT_EQ(Lines(LogChannel::Error), (std::vector<std::string>{"[Error] Asserts: broken", "broken"}));
}

TEST_F(Logging, StavoLoggerRoutesWithoutLevelOrName) {
    StavoLogger logger;
    logger.Debug("d");
    logger.Info("i");
    logger.Warn("w");
    logger.Error("e");
    EXPECT_EQ(Lines(LogChannel::Log), (std::vector<std::string>{"d", "i"}));
    EXPECT_EQ(Lines(LogChannel::Warning), std::vector<std::string>{"w"});
    EXPECT_EQ(Lines(LogChannel::Error), std::vector<std::string>{"e"});
}

TEST_F(Logging, LoggersAreSharedByNameAndNamedAfterTheirClass) {
    EXPECT_EQ(LogManager::GetLogger("Same"), LogManager::GetLogger("Same"));
    EXPECT_EQ(TypeName<Qor::CellView>(), "Qor.CellView");
    EXPECT_EQ(TypeName<LoaderCollection>(), "LoaderCollection");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((TypeName<std::pair<LoaderCollection, Qor::CellView>>()), "std.pair<LoaderCollection, Qor.CellView>");
    EXPECT_EQ(LibraryLogger::For<Qor::CellView>().Name(), "Qor.CellView");
}

TEST_F(Logging, SeveralThreadsLogWholeLines) {
    LoggingInitializingService::Initialize();
    constexpr int threads = 4;
    constexpr int perThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value because the loop variable goes on changing while the workers run.
        workers.emplace_back([t] {
            LibraryLogger logger("Worker" + std::to_string(t));
            for (int i = 0; i < perThread; ++i) {
                logger.Info("line " + std::to_string(i));
            }
        });
    }
    // All workers must have finished before the captured lines are read, or the count could come
    // up short.
    for (std::thread& worker : workers) {
        worker.join();
    }
    const std::vector<std::string> lines = Lines(LogChannel::Log);
    // 4 threads with 200 lines each give 800; a lost or split line would change the count.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(threads * perThread));
    for (int t = 0; t < threads; ++t) {
        const std::string last = "[Info] Worker" + std::to_string(t) + ": line " + std::to_string(perThread - 1);
        EXPECT_NE(std::find(lines.begin(), lines.end(), last), lines.end());
    }
}

}  // namespace
}  // namespace corvane
