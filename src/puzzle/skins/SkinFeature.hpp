#pragma once

#include "app/systems/Feature.hpp"
#include "model/ContextsDecl.hpp"

namespace Qor {

// The puzzle game's skins: its settings and catalogue loaded, then the shared skin feature.
class SkinFeature : public corvane::Feature {
    ECS_SYSTEM_NAME("Qor.SkinFeature")

public:
    explicit SkinFeature(corvane::Contexts& contexts);
};

}  // namespace Qor
