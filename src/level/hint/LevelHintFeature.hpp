#pragma once

#include "app/systems/Feature.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// The framework's bought-hint state: its persistence and its removal once the level is completed.
class LevelHintFeature : public Feature {
    ECS_SYSTEM_NAME("LevelHintFeature")

public:
    explicit LevelHintFeature(Contexts& contexts);
};

}  // namespace corvane
