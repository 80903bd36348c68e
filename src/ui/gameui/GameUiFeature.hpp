#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// The blocker sets of the splash screen and of the game UI, and the blocker that hides the game UI while a
// modal is open.
class GameUiFeature : public Feature {
    ECS_SYSTEM_NAME("GameUiFeature")

public:
    explicit GameUiFeature(Contexts& contexts);
};

}  // namespace corvane
