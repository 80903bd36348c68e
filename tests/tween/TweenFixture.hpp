#pragma once

#include <gtest/gtest.h>

#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/StaticReset.hpp"
#include "tween/TweenManager.hpp"
#include "tween/Tweens.hpp"

// Every tween test starts from a clean process on the stepped clock; console lines are captured.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        tween::TweenManager::Instance().Reset();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
    }
    void TearDown() override {
        engine::StaticReset::RunAll();
        tween::TweenManager::Instance().Reset();
        engine::Console::SetEcho(true);
    }
    // Runs frames of `seconds` each through the frame host.
    static void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) engine::FrameHost::Instance().Step(seconds);
    }
    static void Frame(double seconds) { engine::FrameHost::Instance().Step(seconds); }
};
