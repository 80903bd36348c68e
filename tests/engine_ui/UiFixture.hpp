#pragma once

#include <gtest/gtest.h>

#include "engine/Console.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"

// Each test starts from a clean engine (stepped clock, no objects) on a 1080 x 1920 portrait screen, with
// console lines captured.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(true);
    }
};
