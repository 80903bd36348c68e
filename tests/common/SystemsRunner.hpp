#pragma once

#include <functional>

#include "engine/Behaviour.hpp"

namespace corvane::test {

// Runs a fixture's systems once per frame, where the app's entry object runs them.
class SystemsRunner : public engine::Cloneable<SystemsRunner, engine::Behaviour> {
public:
    std::function<void()> step;

protected:
    void Update() override {
        if (step) step();
    }
};

}  // namespace corvane::test
