#pragma once

#include <gtest/gtest.h>

#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"

namespace corvane::testsupport {

// A clean process around every test: the static state reset before and after, console lines captured and
// not printed.
class CleanEngineTest : public ::testing::Test {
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

}  // namespace corvane::testsupport
