#pragma once

// A named lookup from a key to the one entity of a group with that key. A second entity entering the
// group with a key already taken throws EntityIndexException at that moment (from the change that made it
// join); the entity already indexed keeps its key. The key getter sees components as in EntityIndex.
//
//   context.AddEntityIndex(std::make_unique<ecs::PrimaryEntityIndex<AppEntity, std::string>>(
//       "Game", context.GetGroup(AppMatcher::Game()),
//       [](AppEntity&, ecs::IComponent* c) { return static_cast<GameComponent*>(c)->GameName; }));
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
class PrimaryEntityIndex : public IEntityIndex {
public:
    using KeyGetter = std::function<TKey(TEntity&, IComponent*)>;

    PrimaryEntityIndex(std::string name, Group<TEntity>& group, KeyGetter getKey)
        : _name(std::move(name)), _group(&group), _alive(group.aliveFlag()), _getKey(std::move(getKey)) {
        Activate();
    }
    ~PrimaryEntityIndex() override {
        if (_alive && *_alive) Deactivate();  // the group is gone with its context otherwise
    }

    const std::string& name() const noexcept override { return _name; }

    TEntity* GetEntity(const TKey& key) const {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : found->second;
    }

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
        for (auto& [key, e] : old) e->Release(this);
    }

    std::string ToString() const override { return "PrimaryEntityIndex(" + _name + ")"; }

private:
    void AddEntity(TEntity& e, IComponent* c) {
        TKey key = _getKey(e, c);
        auto [at, inserted] = _index.try_emplace(std::move(key), &e);
        if (!inserted) {
            if (at->second == &e) return;
            throw EntityIndexException("Entity for key '" + detail::KeyText(at->first) + "' already exists!",
                                       "Only one entity for a primary key is allowed.");
        }
        e.Retain(this);
    }
    void RemoveEntity(TEntity& e, IComponent* c) {
        auto found = _index.find(_getKey(e, c));
        // Only the entity that holds the key gives it up (a refused duplicate never held it).
        if (found != _index.end() && found->second == &e) {
            _index.erase(found);
            e.Release(this);
        }
    }

    std::string _name;
    Group<TEntity>* _group;
    std::shared_ptr<const bool> _alive;
    KeyGetter _getKey;
    std::unordered_map<TKey, TEntity*, Hash, KeyEqual> _index;
    typename Group<TEntity>::ChangedEvent::Token _addedToken = 0;
    typename Group<TEntity>::ChangedEvent::Token _removedToken = 0;
    bool _active = false;
};

}  // namespace ecs
