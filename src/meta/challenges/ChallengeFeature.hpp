#pragma once

#include <memory>

#include "app/systems/Feature.hpp"
#include "meta/lives/LifeFeature.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// The challenges' feature. For now it holds the lives, its first member; the challenge levels, their screens
// and the migration of the stored challenge state join after them.
class ChallengeFeature : public Feature {
    ECS_SYSTEM_NAME("ChallengeFeature")

public:
    explicit ChallengeFeature(Contexts& contexts) { Add(std::make_shared<LifeFeature>(contexts)); }
};

}  // namespace corvane
