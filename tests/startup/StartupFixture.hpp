#pragma once

#include <gtest/gtest.h>

#include "common/CleanEngineTest.hpp"
#include "engine/Console.hpp"
#include "engine/DateTime.hpp"
#include "engine/FrameHost.hpp"
#include "engine/StaticReset.hpp"
#include "services/time/ITimeService.hpp"

namespace corvane::startup_test {

// A clock the test moves by hand.
class ManualTimeService : public ITimeService {
public:
    engine::DateTime now{engine::DateTime(2026, 3, 1, 12, 0, 0)};
    engine::DateTime Now() const override { return now; }
    engine::DateTime UtcNow() const override { return now; }
    float DeltaTime() const override { return 0.0f; }
    void Advance(double seconds) { now = now + engine::TimeSpan::FromSeconds(seconds); }
};

// Clean process state around every test, with the console captured and quiet.
class StartupTest : public testsupport::CleanEngineTest {
protected:
    static void Frames(int count = 1) { engine::FrameHost::Instance().StepFrames(count); }
};

}  // namespace corvane::startup_test
