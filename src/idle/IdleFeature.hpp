#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// The whole idle game: its 41 systems, in the order that initialises them and runs them within a frame,
// so that one purchase settles in the frame of its request (buy, level, configuration, costs and gains,
// area gain, unlockable, collect time, experience, then the locked, maxed and upgradable flags).
class IdleFeature : public Feature {
    ECS_SYSTEM_NAME("IdleFeature")

public:
    explicit IdleFeature(Contexts& contexts);
};

}  // namespace corvane
