#pragma once

// The entities of a context that match one matcher, in the order they joined. Made only by
// Context<TEntity>::GetGroup (one group per distinct matcher) and kept up to date by the context.
//
//   ecs::Group<GameEntity>& g = context.GetGroup(GameMatcher::View());
//   for (GameEntity* e : g.GetEntities()) ...     // cached snapshot; see below
//   g.GetEntities(buffer);                        // snapshot into the caller's list (no allocation once grown)
//   GameEntity* single = g.GetSingleEntity();     // null when empty, throws when it holds more than one
//   g.OnEntityAdded.Add([](auto& group, GameEntity& e, int index, ecs::IComponent* c) { ... });
//
// Events: OnEntityAdded(group, entity, index, component), OnEntityRemoved(group, entity, index, component),
// OnEntityUpdated(group, entity, index, previous, replacement). Replacing a component of a member raises
// removed (with the previous instance), then added (with the new one), then updated, also when the values
// are equal.
//
// GetEntities() returns a snapshot that stays as it is while the group changes, until GetEntities() is called
// again after a change. A loop that changes the group and also asks the same group again inside should take
// its own snapshot with GetEntities(buffer).

#include <cassert>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ecs/EcsException.hpp"
#include "ecs/EntitySet.hpp"
#include "ecs/GroupEvent.hpp"
#include "ecs/IComponent.hpp"
#include "ecs/Matcher.hpp"
#include "ecs/Signal.hpp"

namespace ecs {

template <class TEntity>
class Context;
template <class TEntity>
class Collector;

template <class TEntity>
class Group {
public:
    using ChangedEvent = Signal<Group&, TEntity&, int, IComponent*>;
    using UpdatedEvent = Signal<Group&, TEntity&, int, IComponent*, IComponent*>;

    explicit Group(Matcher matcher)
        : _matcher(std::move(matcher)),
          _alive(std::make_shared<const bool>(true)),
          _matchesByIndex(_matcher.allOfIndices().size() == 1 && _matcher.anyOfIndices().empty() &&
                          _matcher.noneOfIndices().empty()) {}
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    const Matcher& matcher() const noexcept { return _matcher; }
    int count() const noexcept { return static_cast<int>(_members.Count()); }
    bool ContainsEntity(const TEntity* entity) const noexcept { return _members.Contains(entity); }

    const std::vector<TEntity*>& GetEntities() {
        if (!_cacheValid) {
            _members.CopyTo(_spare);
            _cache.swap(_spare);
            _cacheValid = true;
        }
        return _cache;
    }

    std::vector<TEntity*>& GetEntities(std::vector<TEntity*>& buffer) const { return _members.CopyTo(buffer); }

    TEntity* GetSingleEntity() const {
        const std::size_t n = _members.Count();
        if (n == 1) return _members.First();
        if (n == 0) return nullptr;
        // Built by appending only: GCC 12 reports a false -Wrestrict on prepending to a temporary string here.
        std::string message = "Cannot get the single entity from ";
        message.append(ToString()).append("!\nGroup contains ").append(std::to_string(n)).append(" entities:");
        for (TEntity* e : _members) {
            message.push_back('\n');
            message.append(e->ToString());
        }
        throw GroupSingleEntityException(message, "Make sure a group will only ever contain one entity.");
    }

    // The members themselves, in order (with gaps skipped). Do not change the group while walking them.
    const EntitySet<TEntity>& members() const noexcept { return _members; }

    std::string ToString() const { return "Group(" + _matcher.ToString() + ")"; }

    // False once the group's context is gone (for collectors and indices that may outlive it).
    bool IsAlive() const noexcept { return _alive && *_alive; }
    const std::shared_ptr<const bool>& aliveFlag() const noexcept { return _alive; }

    ChangedEvent OnEntityAdded;
    ChangedEvent OnEntityRemoved;
    UpdatedEvent OnEntityUpdated;

    // Collectors are called just before the matching event's handlers, directly (gathering is inlined into
    // the change path): the hottest listeners skip the handler list. Gathering never calls back into user code.
    void AddCollector(GroupEvent groupEvent, Collector<TEntity>* collector) {
        if (groupEvent != GroupEvent::Removed) _addedCollectors.push_back(collector);
        if (groupEvent != GroupEvent::Added) _removedCollectors.push_back(collector);
    }
    void RemoveCollector(const Collector<TEntity>* collector) {
        auto drop = [collector](std::vector<Collector<TEntity>*>& collectors) {
            for (std::size_t i = 0; i < collectors.size(); ++i) {
                if (collectors[i] == collector) {
                    collectors.erase(collectors.begin() + static_cast<std::ptrdiff_t>(i));
                    return;
                }
            }
        };
        drop(_addedCollectors);
        drop(_removedCollectors);
    }

private:
    // Gathering never calls back into user code, so the list stays as it is meanwhile.
    static void Feed(const std::vector<Collector<TEntity>*>& collectors, TEntity& entity) {
        for (Collector<TEntity>* collector : collectors) collector->Gather(entity);
    }

    friend class Context<TEntity>;

    enum Change : signed char { None = 0, Joined = 1, Left = -1 };

    // Used when the group is made: takes the entity in or out without events.
    void HandleEntitySilently(TEntity& entity) {
        if (entity.isEnabled() && _matcher.Matches(entity)) {
            if (_members.Add(&entity)) _cacheValid = false;
        } else if (_members.Remove(&entity)) {
            _cacheValid = false;
        }
    }

    // First half of an add or remove: membership only. A destroyed entity never joins.
    Change UpdateMembership(TEntity& entity) {
        if (entity.isEnabled() && _matcher.Matches(entity)) {
            if (_members.Add(&entity)) {
                _cacheValid = false;
                return Joined;
            }
        } else if (_members.Remove(&entity)) {
            _cacheValid = false;
            return Left;
        }
        return None;
    }

    // Second half: the event, after every group of the index has updated its membership.
    void RaiseChange(Change change, TEntity& entity, int index, IComponent* component) {
        if (change == Joined) {
            Feed(_addedCollectors, entity);
            OnEntityAdded.Invoke(*this, entity, index, component);
        } else if (change == Left) {
            Feed(_removedCollectors, entity);
            OnEntityRemoved.Invoke(*this, entity, index, component);
        }
    }

    // A replacement of a present component of an enabled entity: false when the group has events to raise
    // (RaiseUpdate). Most groups are watched by "added" collectors only: then gathering is all it does here.
    bool UpdateEntityQuietly(TEntity& entity) {
        // A group over that one index holds every enabled entity that has it: no need to look.
        assert(!_matchesByIndex || _members.Contains(&entity));
        if (!_matchesByIndex && !_members.Contains(&entity)) return true;
        if (!_removedCollectors.empty() || !OnEntityRemoved.Empty() || !OnEntityAdded.Empty() ||
            !OnEntityUpdated.Empty()) [[unlikely]]
            return false;
        Feed(_addedCollectors, entity);
        return true;
    }

    // The events of a replacement, in their order.
    [[gnu::noinline]] void RaiseUpdate(TEntity& entity, int index, IComponent* previous, IComponent* replacement) {
        Feed(_removedCollectors, entity);
        OnEntityRemoved.Invoke(*this, entity, index, previous);
        Feed(_addedCollectors, entity);
        OnEntityAdded.Invoke(*this, entity, index, replacement);
        OnEntityUpdated.Invoke(*this, entity, index, previous, replacement);
    }

    Matcher _matcher;
    std::shared_ptr<const bool> _alive;
    std::vector<Collector<TEntity>*> _addedCollectors;
    std::vector<Collector<TEntity>*> _removedCollectors;
    EntitySet<TEntity> _members;
    std::vector<TEntity*> _cache;
    std::vector<TEntity*> _spare;
    bool _cacheValid = true;
    // The matcher asks for exactly one index: entities that have it (enabled) are members, and a replacement
    // there needs no membership lookup.
    bool _matchesByIndex;
};

}  // namespace ecs
