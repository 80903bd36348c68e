#pragma once

// The owner-tracking reference counter: each owner may hold at most one reference. Retaining twice by one
// owner throws EntityIsAlreadyRetainedByOwnerException, releasing by an owner that holds none throws
// EntityIsNotRetainedByOwnerException.
//
//   ecs::AercFactory f = ecs::SafeAERC::Factory();   // what generated contexts pass to their base
//
// SafeAERC::Factory() is an empty factory: it tells the context to use the same owner tracking built into
// every entity (no separate object, no virtual call). A factory that makes SafeAERC objects behaves the same.

#include <functional>
#include <memory>
#include <vector>

#include "ecs/IAERC.hpp"
#include "ecs/OwnerList.hpp"

namespace ecs {

class Entity;

using AercFactory = std::function<std::unique_ptr<IAERC>(Entity&)>;

class SafeAERC final : public IAERC {
public:
    explicit SafeAERC(Entity& entity) : _entity(&entity) {}

    int retainCount() const noexcept override { return _owners.Count(); }
    void Retain(const void* owner) override {
        if (!_owners.Add(owner)) ThrowAlreadyRetained(*_entity, owner);
    }
    void Release(const void* owner) override {
        if (!_owners.Remove(owner)) ThrowNotRetained(*_entity, owner);
    }

    bool IsRetainedBy(const void* owner) const noexcept { return _owners.Contains(owner); }
    std::vector<const void*> owners() const { return _owners.ToVector(); }

    static AercFactory Factory();

    // The texts of misuse, shared with the counter built into entities.
    [[noreturn]] static void ThrowAlreadyRetained(const Entity& entity, const void* owner);
    [[noreturn]] static void ThrowNotRetained(const Entity& entity, const void* owner);

private:
    Entity* _entity;
    OwnerList _owners;
};

}  // namespace ecs
