#pragma once

// Base of every component: a plain struct with public fields.
//   struct ScoreComponent : ecs::IComponent { int Value = 0; };
// Components carry no behaviour and no vtable: an instance costs its fields only. The context that made an
// instance destroys it as its own class (Entity::CreateComponent records how), so nothing is ever deleted
// through this base, which the protected destructor enforces.

namespace ecs {

struct IComponent {
protected:
    IComponent() = default;
    ~IComponent() = default;
    IComponent(const IComponent&) = default;
    IComponent& operator=(const IComponent&) = default;
};

}  // namespace ecs
