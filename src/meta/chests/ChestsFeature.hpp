#pragma once

#include "app/systems/Feature.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// The chests after certain won levels. A game switches them on by adding this feature to its tree and using a
// level provider that reads `ChestReady` (the skin-aware default provider does).
class ChestsFeature : public Feature {
    ECS_SYSTEM_NAME("ChestsFeature")

public:
    explicit ChestsFeature(Contexts& contexts);
};

}  // namespace corvane
