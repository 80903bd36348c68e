#pragma once

#include "async/Scheduler.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

namespace asynctest {

// Gives every test a fresh main scheduler on a clock it steps by hand, collects what reaches the
// unhandled-error reporting, and checks at the end that no coroutine frame outlives the shutdown.
class AsyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scheduler = async::Scheduler::Main();
        scheduler.Reset();
        scheduler.SetUnscaledClock([this] { return now; });
        scheduler.SetUnhandledErrorHandler([this](std::exception_ptr error) { unhandled.push_back(error); });
    }
    void TearDown() override {
        auto& scheduler = async::Scheduler::Main();
        scheduler.Shutdown();
        EXPECT_EQ(scheduler.SuspendedFrameCount(), 0u);
        scheduler.Reset();
    }

    void Pump(int times = 1) {
        for (int i = 0; i < times; ++i) async::Scheduler::Main().Pump();
    }

    static std::string Message(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "<non-standard exception>";
        }
    }

    double now = 0.0;
    std::vector<std::exception_ptr> unhandled;
};

}  // namespace asynctest
