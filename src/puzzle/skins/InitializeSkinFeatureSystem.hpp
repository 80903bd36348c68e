#pragma once

#include "ecs/ISystem.hpp"
#include "puzzle/ConfigAssetLoader.hpp"

namespace corvane {
class Contexts;
}

namespace Qor {

// Loads the skin settings and the skin catalogue into the Config context before the skin feature makes its
// entities. A file that cannot be read or breaks a catalogue rule is refused with an error naming it: then
// neither is set, so no skin entity is made and no skin key is written.
class InitializeSkinFeatureSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("Qor.InitializeSkinFeatureSystem")

public:
    explicit InitializeSkinFeatureSystem(corvane::Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    corvane::Contexts& _contexts;
    corvane::ConfigAssetLoader _loader;
};

}  // namespace Qor
