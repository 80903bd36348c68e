#pragma once

#include "app/systems/Feature.hpp"
#include "ecs/ISystem.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// Makes the entity of the flood-fill palette; the view framework puts the palette view on it.
class InitColorSelector : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitColorSelector")

public:
    explicit InitColorSelector(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

// The flood-fill colour palette.
class ColorSelectorFeature : public Feature {
    ECS_SYSTEM_NAME("ColorSelectorFeature")

public:
    explicit ColorSelectorFeature(Contexts& contexts);
};

}  // namespace corvane
