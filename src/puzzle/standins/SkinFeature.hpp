#pragma once

#include <memory>

#include "app/systems/Feature.hpp"
#include "ecs/ISystem.hpp"
#include "puzzle/standins/InitializeSkinSystem.hpp"

namespace corvane {
class Contexts;
}

namespace Qor {

// Block and environment skins. For now only the default block skin and its selection.
class SkinFeature : public corvane::Feature {
    ECS_SYSTEM_NAME("Qor.SkinFeature")

public:
    explicit SkinFeature(corvane::Contexts& contexts) { Add(std::make_shared<InitializeSkinSystem>(contexts)); }
};

}  // namespace Qor
