#pragma once

// A named lookup from a key to the set of entities of a group that have that key. The key getter receives
// the entity, the component index of the change and its component: the previous instance when an entity
// leaves (removal, and the first half of a replacement), the new one when it joins. When the index fills from
// a group's existing members, it passes the matcher's first all-of index and the member's component there
// (-1 and null when there is none). A getter may also leave the index out: (entity, component).
//
//   context.AddEntityIndex(std::make_unique<ecs::EntityIndex<GameEntity, std::string>>(
//       "GameTag", context.GetGroup(GameMatcher::GameTag()),
//       [](GameEntity&, int, ecs::IComponent* c) { return static_cast<GameTagComponent*>(c)->Value; }));
//   auto& index = static_cast<ecs::EntityIndex<GameEntity, std::string>&>(context.GetEntityIndex("GameTag"));
//   for (GameEntity* e : index.GetEntities("Qor")) ...   // in the order they joined
//
// Looking up a key that no entity has returns an empty set, which the index keeps. Indexed entities are
// retained by the index.

#include <functional>
#include <memory>
#include <type_traits>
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
    if constexpr (requires(std::ostream & os, const TKey& k) { os << k; }) {
        std::ostringstream os;
        os << key;
        return os.str();
    } else {
        return "<key>";
    }
}

// The index handed to key getters for a member indexed when the index starts following its group, and the
// member's component there.
template <class TEntity>
int CurrentKeyIndex(const Group<TEntity>& group) {
    const auto& all = group.matcher().allOfIndices();
    return all.empty() ? -1 : all.front();
}
template <class TEntity>
IComponent* CurrentKeyComponent(int index, TEntity& entity) {
    return index >= 0 && entity.HasComponent(index) ? entity.GetComponent(index) : nullptr;
}

// What both kinds of index share: following a group's added and removed events from construction on,
// filling from its members when it starts, and giving back every retained entity when it stops. `Derived`
// supplies AddEntity, RemoveEntity and ReleaseEntry(mapped value).
template <class Derived, class TEntity, class TKey, class TMapped, class Hash, class KeyEqual>
class GroupIndexBase : public IEntityIndex {
public:
    using KeyGetter = std::function<TKey(TEntity&, int, IComponent*)>;

    // A getter of (entity, index, component), or of (entity, component).
    template <class Getter>
    static KeyGetter MakeKeyGetter(Getter&& getter) {
        if constexpr (std::is_invocable_v<Getter&, TEntity&, int, IComponent*>) {
            return KeyGetter(std::forward<Getter>(getter));
        } else {
            return [g = std::decay_t<Getter>(std::forward<Getter>(getter))](TEntity& e, int, IComponent* c) mutable {
                return g(e, c);
            };
        }
    }

    GroupIndexBase(std::string name, Group<TEntity>& group, KeyGetter getKey)
        : _name(std::move(name)), _group(&group), _alive(group.aliveFlag()), _getKey(std::move(getKey)) {}

    const std::string& name() const noexcept override { return _name; }

    void Activate() override {
        if (_active) return;
        _active = true;
        Derived& self = static_cast<Derived&>(*this);
        _addedToken = _group->OnEntityAdded.Add(
            [&self](Group<TEntity>&, TEntity& e, int index, IComponent* c) { self.AddEntity(e, index, c); });
        _removedToken = _group->OnEntityRemoved.Add(
            [&self](Group<TEntity>&, TEntity& e, int index, IComponent* c) { self.RemoveEntity(e, index, c); });
        const int keyIndex = CurrentKeyIndex(*_group);
        for (TEntity* e : _group->members()) self.AddEntity(*e, keyIndex, CurrentKeyComponent(keyIndex, *e));
    }

    void Deactivate() override {
        if (!_active) return;
        _active = false;
        _group->OnEntityAdded.Remove(_addedToken);
        _group->OnEntityRemoved.Remove(_removedToken);
        auto old = std::move(_index);
        _index.clear();
        for (auto& [key, mapped] : old) Derived::ReleaseEntry(mapped, static_cast<Derived*>(this));
    }

protected:
    // Whether the context (and so every entity the index refers to) still exists.
    bool ContextAlive() const noexcept { return _alive && *_alive; }

    // Called by the derived destructor, while the derived index still exists.
    void StopFollowing() {
        if (_alive && *_alive) Deactivate();  // the group is gone with its context otherwise
    }

    std::string _name;
    Group<TEntity>* _group;
    std::shared_ptr<const bool> _alive;
    KeyGetter _getKey;
    std::unordered_map<TKey, TMapped, Hash, KeyEqual> _index;
    typename Group<TEntity>::ChangedEvent::Token _addedToken = 0;
    typename Group<TEntity>::ChangedEvent::Token _removedToken = 0;
    bool _active = false;
};

}  // namespace detail

template <class TEntity, class TKey, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class EntityIndex : public detail::GroupIndexBase<EntityIndex<TEntity, TKey, Hash, KeyEqual>, TEntity, TKey,
                                                  EntitySet<TEntity>, Hash, KeyEqual> {
    using Base = detail::GroupIndexBase<EntityIndex, TEntity, TKey, EntitySet<TEntity>, Hash, KeyEqual>;
    friend Base;

public:
    using typename Base::KeyGetter;

    template <class Getter>
    EntityIndex(std::string name, Group<TEntity>& group, Getter&& getKey)
        : Base(std::move(name), group, Base::MakeKeyGetter(std::forward<Getter>(getKey))) {
        this->Activate();
    }
    ~EntityIndex() override { this->StopFollowing(); }

    // The live set for the key; an unknown key gets an empty set that the index keeps. Once the context is
    // gone, every key has the empty set (the entities went with it).
    const EntitySet<TEntity>& GetEntities(const TKey& key) {
        if (!this->ContextAlive()) {
            static const EntitySet<TEntity> none;
            return none;
        }
        return this->_index[key];
    }

    std::string ToString() const override { return "EntityIndex(" + this->_name + ")"; }

private:
    void AddEntity(TEntity& e, int index, IComponent* c) {
        if (this->_index[this->_getKey(e, index, c)].Add(&e)) e.Retain(this);
    }
    void RemoveEntity(TEntity& e, int index, IComponent* c) {
        auto found = this->_index.find(this->_getKey(e, index, c));
        if (found != this->_index.end() && found->second.Remove(&e)) e.Release(this);
    }
    static void ReleaseEntry(EntitySet<TEntity>& set, const void* owner) {
        for (TEntity* e : set) e->Release(owner);
    }
};

}  // namespace ecs
