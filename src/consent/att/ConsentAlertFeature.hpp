#pragma once

#include "app/systems/Feature.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// The tracking-consent alert in the app systems: its configuration hook, then the system that runs a request.
// Game features insert their triggers into it.
class ConsentAlertFeature : public Feature {
    ECS_SYSTEM_NAME("ConsentAlertFeature")

public:
    explicit ConsentAlertFeature(Contexts& contexts);
};

}  // namespace corvane
