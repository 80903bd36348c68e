#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {
class Contexts;
}

namespace Qor {

// The puzzle game's idle islands: its configuration first, then the framework's idle feature.
class IdleFeature : public corvane::Feature {
    ECS_SYSTEM_NAME("Qor.IdleFeature")

public:
    explicit IdleFeature(corvane::Contexts& contexts);
};

}  // namespace Qor
