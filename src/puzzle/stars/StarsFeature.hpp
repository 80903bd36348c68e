#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// Stars: the thresholds of every normal or bonus level at its start, then the award when its round finishes.
class StarsFeature : public Feature {
    ECS_SYSTEM_NAME("StarsFeature")

public:
    explicit StarsFeature(Contexts& contexts);
};

}  // namespace corvane
