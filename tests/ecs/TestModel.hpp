/*
 * Defines five components, their indices, and an entity and a context typed for them. Components
 * with data are obtained from the entity, filled, and then added under their index; Flag and
 * Destroyed add no fields of their own, so one shared object can serve many entities. A test
 * creates a TestContext, takes entities from it and changes them through the typed methods, while
 * M builds matchers for the same indices.
 */
#pragma once

// A small context shaped like the generated ones, for the framework's tests.

#include <memory>
#include <string>
#include <vector>

#include "ecs/Ecs.hpp"

namespace ecstest {

struct PositionComponent : ecs::IComponent {
    int x = 0;
    int y = 0;
};
struct VelocityComponent : ecs::IComponent {
    int dx = 0;
};
struct NameComponent : ecs::IComponent {
    std::string Value;
};
struct FlagComponent : ecs::IComponent {};
struct DestroyedComponent : ecs::IComponent {};

namespace Lookup {
// Each constant is also the position of its name in componentNames, so both must keep the same
// order, and TotalComponents must stay one above the highest index.
constexpr int Position = 0;
constexpr int Velocity = 1;
constexpr int Name = 2;
constexpr int Flag = 3;
constexpr int Destroyed = 4;
constexpr int TotalComponents = 5;
inline const std::vector<std::string> componentNames{"Position", "Velocity", "Name", "Flag", "Destroyed"};
}  // namespace Lookup

class TestEntity : public ecs::Entity {
public:
    static inline FlagComponent flagComponent;

    // The type and the index are given separately, so they must name the same component.
    PositionComponent* position() const { return GetComponent<PositionComponent>(Lookup::Position); }
    bool hasPosition() const { return HasComponent(Lookup::Position); }
    // The fields are set before AddComponent, so handlers of the added event see the final values.
    void AddPosition(int x, int y) {
        auto* c = CreateComponent<PositionComponent>(Lookup::Position);
        c->x = x;
        c->y = y;
        AddComponent(Lookup::Position, c);
    }
    void ReplacePosition(int x, int y) {
        ReplaceComponentWith<PositionComponent>(Lookup::Position, [&](PositionComponent& c) {
            c.x = x;
            c.y = y;
        });
    }
    void RemovePosition() { RemoveComponent(Lookup::Position); }

    void AddVelocity(int dx) {
        auto* c = CreateComponent<VelocityComponent>(Lookup::Velocity);
        c->dx = dx;
        AddComponent(Lookup::Velocity, c);
    }
    void ReplaceVelocity(int dx) {
        ReplaceComponentWith<VelocityComponent>(Lookup::Velocity, [&](VelocityComponent& c) { c.dx = dx; });
    }

    NameComponent* name() const { return GetComponent<NameComponent>(Lookup::Name); }
    void AddName(std::string v) {
        auto* c = CreateComponent<NameComponent>(Lookup::Name);
        c->Value = std::move(v);
        AddComponent(Lookup::Name, c);
    }
    void ReplaceName(std::string v) {
        // The callback moves v away, so it can deliver the text only once.
        ReplaceComponentWith<NameComponent>(Lookup::Name, [&](NameComponent& c) { c.Value = std::move(v); });
    }
    void RemoveName() { RemoveComponent(Lookup::Name); }

    bool isFlag() const { return HasComponent(Lookup::Flag); }
    void setFlag(bool v) {
        // Asking for the present state changes nothing, so the flag is neither added twice nor
        // removed when absent.
        if (v == isFlag()) return;
        if (v) {
            auto& pool = GetComponentPool(Lookup::Flag);
            // A pooled object is used first; the shared one serves only when the pool is empty.
            AddComponent(Lookup::Flag, pool.Count() > 0 ? pool.Pop() : &flagComponent);
        } else {
            RemoveComponent(Lookup::Flag);
        }
    }
    void setDestroyed() {
        static DestroyedComponent shared;
        AddComponent(Lookup::Destroyed, &shared);
    }
};

class TestContext : public ecs::Context<TestEntity> {
public:
    TestContext()
        : Context(Lookup::TotalComponents, 0, ecs::ContextInfo{"Test", Lookup::componentNames, {}},
                  ecs::SafeAERC::Factory(), [] { return std::make_unique<TestEntity>(); }) {}
};

// The names affect the text: M(0) prints AllOf(Position), where a matcher without them would print
// AllOf(0).
inline ecs::Matcher M(int index) {
    ecs::Matcher m = ecs::Matcher::AllOf({index});
    m.SetComponentNames(Lookup::componentNames);
    return m;
}

}  // namespace ecstest
