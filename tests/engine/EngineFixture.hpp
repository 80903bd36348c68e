#pragma once

#include <gtest/gtest.h>

#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"

// Every engine test starts from a clean process: fresh host on the stepped clock, no objects, nothing
// captured; console lines are captured and not printed.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
    }
    void TearDown() override {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(true);
    }
};
