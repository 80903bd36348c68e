#pragma once

// Base of every component: a plain struct with public fields.
//   struct ScoreComponent : ecs::IComponent { int Value = 0; };
// Components carry no behaviour; the virtual destructor lets the context own pooled instances of any class.

namespace ecs {

struct IComponent {
    virtual ~IComponent() = default;
};

}  // namespace ecs
