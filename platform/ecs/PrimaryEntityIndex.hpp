#pragma once

// A named lookup from a key to the one entity of a group with that key. A second entity entering the
// group with a key already taken throws EntityIndexException at that moment (from the change that made it
// join); the entity already indexed keeps its key. The key getter sees components as in EntityIndex.
//
//   context.AddEntityIndex(std::make_unique<ecs::PrimaryEntityIndex<AppEntity, std::string>>(
//       "Game", context.GetGroup(AppMatcher::Game()),
//       [](AppEntity&, int, ecs::IComponent* c) { return static_cast<GameComponent*>(c)->GameName; }));
//   AppEntity* e = index.GetEntity("Qor");   // null when none

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "ecs/EcsException.hpp"
#include "ecs/EntityIndex.hpp"
#include "ecs/Group.hpp"
#include "ecs/IEntityIndex.hpp"

namespace ecs {

template <class TEntity, class TKey, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class PrimaryEntityIndex : public detail::GroupIndexBase<PrimaryEntityIndex<TEntity, TKey, Hash, KeyEqual>, TEntity,
                                                         TKey, TEntity*, Hash, KeyEqual> {
    using Base = detail::GroupIndexBase<PrimaryEntityIndex, TEntity, TKey, TEntity*, Hash, KeyEqual>;
    friend Base;

public:
    using typename Base::KeyGetter;

    template <class Getter>
    PrimaryEntityIndex(std::string name, Group<TEntity>& group, Getter&& getKey)
        : Base(std::move(name), group, Base::MakeKeyGetter(std::forward<Getter>(getKey))) {
        this->Activate();
    }
    ~PrimaryEntityIndex() override { this->StopFollowing(); }

    // None for an unknown key, and for every key once the context is gone.
    TEntity* GetEntity(const TKey& key) const {
        if (!this->ContextAlive()) return nullptr;
        auto found = this->_index.find(key);
        return found == this->_index.end() ? nullptr : found->second;
    }

    std::string ToString() const override { return "PrimaryEntityIndex(" + this->_name + ")"; }

private:
    void AddEntity(TEntity& e, int index, IComponent* c) {
        TKey key = this->_getKey(e, index, c);
        auto [at, inserted] = this->_index.try_emplace(std::move(key), &e);
        if (!inserted) {
            if (at->second == &e) return;
            throw EntityIndexException("Entity for key '" + detail::KeyText(at->first) + "' already exists!",
                                       "Only one entity for a primary key is allowed.");
        }
        e.Retain(this);
    }
    void RemoveEntity(TEntity& e, int index, IComponent* c) {
        auto found = this->_index.find(this->_getKey(e, index, c));
        // Only the entity that holds the key gives it up (a refused duplicate never held it).
        if (found != this->_index.end() && found->second == &e) {
            this->_index.erase(found);
            e.Release(this);
        }
    }
    static void ReleaseEntry(TEntity* e, const void* owner) { e->Release(owner); }
};

}  // namespace ecs
