#pragma once

#include <memory>

#include "app/systems/Feature.hpp"
#include "model/ContextsDecl.hpp"
#include "puzzle/challenges/ChallengeFeature.hpp"
#include "puzzle/challenges/qor/InitializeChallengeFeatureSystem.hpp"

namespace Qor {

// The game's challenges: its settings and HUD, then the framework's challenge feature.
class ChallengeFeature : public corvane::Feature {
    ECS_SYSTEM_NAME("Qor.ChallengeFeature")

public:
    explicit ChallengeFeature(corvane::Contexts& contexts) {
        Add(std::make_shared<InitializeChallengeFeatureSystem>(contexts));
        Add(std::make_shared<corvane::ChallengeFeature>(contexts));
    }
};

}  // namespace Qor
