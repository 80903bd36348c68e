#pragma once

#include <memory>

#include "app/systems/Feature.hpp"
#include "puzzle/tutorial/RemoveTutorialSystem.hpp"
#include "puzzle/tutorial/TutorialInitSystem.hpp"

namespace corvane {

// The tutorial hand: made when the game starts, its solution list removed once the moves are spent.
class TutorialFeature : public Feature {
    ECS_SYSTEM_NAME("TutorialFeature")

public:
    explicit TutorialFeature(Contexts& contexts) {
        Add(std::make_shared<Qor::TutorialInitSystem>(contexts));
        Add(std::make_shared<Qor::RemoveTutorialSystem>(contexts));
    }
};

}  // namespace corvane
