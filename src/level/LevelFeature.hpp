#pragma once

#include "app/systems/Feature.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// Every framework level system in its fixed order: persistence and the provider first, then the level
// start, its end and the counters. It also places the consent alert's level hook and the level deep-link
// processor in their host features.
class LevelFeature : public Feature {
    ECS_SYSTEM_NAME("LevelFeature")

public:
    explicit LevelFeature(Contexts& contexts);
};

}  // namespace corvane
