#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// Start-up of the remote services in the app systems: the deep-link subscription once the game is ready.
class FirebaseFeature : public Feature {
    ECS_SYSTEM_NAME("FirebaseFeature")

public:
    explicit FirebaseFeature(Contexts& contexts);
};

}  // namespace corvane
