#pragma once

#include "app/systems/Feature.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// Lives that recharge in real time up to the challenge settings' maximum, also while the app is paused or
// closed: loading and catch-up, saving, earning, the countdown, the two notifications and the pause edges.
class LifeFeature : public Feature {
    ECS_SYSTEM_NAME("LifeFeature")

public:
    explicit LifeFeature(Contexts& contexts);
};

}  // namespace corvane
