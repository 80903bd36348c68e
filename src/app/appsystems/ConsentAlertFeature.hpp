#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// The consent alert; game features insert their triggers into it. It holds its place in the app systems; its
// behaviour comes with its own area's code.
class ConsentAlertFeature : public Feature {
    ECS_SYSTEM_NAME("ConsentAlertFeature")

public:
    explicit ConsentAlertFeature(Contexts&) {}
};

}  // namespace corvane
