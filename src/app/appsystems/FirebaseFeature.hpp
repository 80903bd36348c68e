#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// Start-up of the remote services (deep links). It holds its place in the app systems; its behaviour comes with
// its own area's code.
class FirebaseFeature : public Feature {
    ECS_SYSTEM_NAME("FirebaseFeature")

public:
    explicit FirebaseFeature(Contexts&) {}
};

}  // namespace corvane
