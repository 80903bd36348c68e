#pragma once

#include "app/systems/Feature.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// Level-end coins: puts the drawing of a completed level's coins into the level feature, right after the
// level provider's initialisation and before the hints. Holds no systems of its own.
class LevelCurrencyFeature : public Feature {
    ECS_SYSTEM_NAME("LevelCurrencyFeature")

public:
    explicit LevelCurrencyFeature(Contexts& contexts);
};

}  // namespace corvane
