#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// The time systems. It holds its place in the app systems; its behaviour comes with its own area's code.
class TimeFeature : public Feature {
    ECS_SYSTEM_NAME("TimeFeature")

public:
    explicit TimeFeature(Contexts&) {}
};

}  // namespace corvane
