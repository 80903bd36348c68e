#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/ISystem.hpp"
#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"

namespace corvane::test {

// Every test gets fresh contexts (the shared instance is rebuilt on first read).
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
    }
    void TearDown() override { Contexts::ResetSharedInstance(); }

    Contexts& contexts() { return Contexts::sharedInstance(); }
    GameContext& game() { return *contexts().game; }
};

// Runs the execute phase of one system (or feature) held by pointer.
template <class T>
void Run(T& system) {
    static_cast<ecs::IExecuteSystem&>(system).Execute();
}

}  // namespace corvane::test
