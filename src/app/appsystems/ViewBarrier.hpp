#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

// An empty feature of the app systems that marks where the active game's systems are plugged in; only its
// contents change while the application runs.
class ViewBarrier : public Feature {
    ECS_SYSTEM_NAME("ViewBarrier")
};

}  // namespace corvane
