#pragma once

// A named lookup from a key to the set of entities of a group that have that key. The key getter receives
// the entity and the component of the change: the previous instance when an entity leaves (removal, and
// the first half of a replacement), the new one when it joins. When the index fills from a group's existing
// members, it passes the member's component at the matcher's first all-of index (null when there is none).
//
//   context.AddEntityIndex(std::make_unique<ecs::EntityIndex<GameEntity, std::string>>(
//       "GameTag", context.GetGroup(GameMatcher::GameTag()),
//       [](GameEntity&, ecs::IComponent* c) { return static_cast<GameTagComponent*>(c)->Value; }));
//   auto& index = static_cast<ecs::EntityIndex<GameEntity, std::string>&>(context.GetEntityIndex("GameTag"));
//   for (GameEntity* e : index.GetEntities("Qor")) ...   // in the order they joined
//
// Looking up a key that no entity has returns an empty set, which the index keeps. Indexed entities are
// retained by the index.

#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>

#include "ecs/EntitySet.hpp"
#include "ecs/Group.hpp"
#include "ecs/IEntityIndex.hpp"

namespace ecs {

namespace detail {

template <class TKey>
std::string KeyText(const TKey& key) {
    if constexpr (requires(std::ostream& os, const TKey& k) { os << k; }) {
        std::ostringstream os;
        os << key;
        return os.str();
    } else {
        return "<key>";
    }
}

// The component handed to key getters for a member indexed when the index starts following its group.
template <class TEntity>
IComponent* CurrentKeyComponent(const Group<TEntity>& group, TEntity& entity) {
    const auto& all = group.matcher().allOfIndices();
    if (!all.empty() && entity.HasComponent(all.front())) return entity.GetComponent(all.front());
    return nullptr;
}

}  // namespace detail

template <class TEntity, class TKey, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class EntityIndex : public IEntityIndex {
public:
    using KeyGetter = std::function<TKey(TEntity&, IComponent*)>;

    EntityIndex(std::string name, Group<TEntity>& group, KeyGetter getKey)
        : _name(std::move(name)), _group(&group), _alive(group.aliveFlag()), _getKey(std::move(getKey)) {
        Activate();
    }
    ~EntityIndex() override {
        if (_alive && *_alive) Deactivate();  // the group is gone with its context otherwise
    }

    const std::string& name() const noexcept override { return _name; }

    // The live set for the key; an unknown key gets an empty set that the index keeps.
    const EntitySet<TEntity>& GetEntities(const TKey& key) { return _index[key]; }

    void Activate() override {
        if (_active) return;
        _active = true;
        _addedToken = _group->OnEntityAdded.Add([this](Group<TEntity>&, TEntity& e, int, IComponent* c) { AddEntity(e, c); });
        _removedToken = _group->OnEntityRemoved.Add([this](Group<TEntity>&, TEntity& e, int, IComponent* c) { RemoveEntity(e, c); });
        for (TEntity* e : _group->members()) AddEntity(*e, detail::CurrentKeyComponent(*_group, *e));
    }

    void Deactivate() override {
        if (!_active) return;
        _active = false;
        _group->OnEntityAdded.Remove(_addedToken);
        _group->OnEntityRemoved.Remove(_removedToken);
        auto old = std::move(_index);
        _index.clear();
        for (auto& [key, set] : old) {
            for (TEntity* e : set) e->Release(this);
        }
    }

    std::string ToString() const override { return "EntityIndex(" + _name + ")"; }

private:
    void AddEntity(TEntity& e, IComponent* c) {
        if (_index[_getKey(e, c)].Add(&e)) e.Retain(this);
    }
    void RemoveEntity(TEntity& e, IComponent* c) {
        auto found = _index.find(_getKey(e, c));
        if (found != _index.end() && found->second.Remove(&e)) e.Release(this);
    }

    std::string _name;
    Group<TEntity>* _group;
    std::shared_ptr<const bool> _alive;
    KeyGetter _getKey;
    std::unordered_map<TKey, EntitySet<TEntity>, Hash, KeyEqual> _index;
    typename Group<TEntity>::ChangedEvent::Token _addedToken = 0;
    typename Group<TEntity>::ChangedEvent::Token _removedToken = 0;
    bool _active = false;
};

}  // namespace ecs
