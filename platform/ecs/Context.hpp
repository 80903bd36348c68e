#pragma once

// A context of entities of class TEntity (derived from ecs::Entity) with a fixed component count.
//
//   class GameStateContext : public ecs::Context<GameStateEntity> {
//   public:
//       GameStateContext()
//           : Context(Lookup::TotalComponents, 0, ecs::ContextInfo{"GameState", names, types},
//                     ecs::SafeAERC::Factory(), [] { return std::make_unique<GameStateEntity>(); }) {}
//   };
//
//   GameStateEntity* e = context.CreateEntity();          // reuses released entity objects
//   ecs::Group<GameStateEntity>& g = context.GetGroup(matcher);   // one group per distinct matcher
//   auto collector = context.CreateCollector(matcher.Added());
//   context.GetEntities();  context.count();  context.Reset();
//
// Entity changes reach only the groups whose matcher looks at the changed index: no hashing per change.
// When an add or remove changes several groups, every group updates its membership first and the groups'
// events follow, so a handler of one group already sees the others up to date.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ecs/Collector.hpp"
#include "ecs/ContextBase.hpp"
#include "ecs/Group.hpp"
#include "ecs/Matcher.hpp"

namespace ecs {

template <class TEntity>
class Context : public ContextBase {
public:
    using EntityFactory = std::function<std::unique_ptr<TEntity>()>;
    using GroupEvent_ = Signal<Context&, Group<TEntity>&>;

    Context(int totalComponents, int startCreationIndex, ContextInfo contextInfo, AercFactory aercFactory,
            EntityFactory entityFactory)
        : ContextBase(totalComponents, startCreationIndex, std::move(contextInfo), std::move(aercFactory)),
          _entityFactory(std::move(entityFactory)),
          _groupsForIndex(static_cast<std::size_t>(totalComponents)),
          _feeds(static_cast<std::size_t>(totalComponents)) {
        if (!_entityFactory)
            throw EcsException("Cannot create context '" + name() + "'!", "The entity factory must not be empty.");
        _makeEntity = [this]() -> std::unique_ptr<Entity> { return _entityFactory(); };
    }

    // A context named "Context" with numbered component names and owner-tracked references.
    Context(int totalComponents, EntityFactory entityFactory)
        : Context(totalComponents, 0, ContextInfo{"Context", {}, {}}, SafeAERC::Factory(), std::move(entityFactory)) {}

    ~Context() override { ShutDown(); }

    TEntity* CreateEntity() { return static_cast<TEntity*>(&CreateEntityBase(_makeEntity)); }

    bool HasEntity(const TEntity* entity) const noexcept { return ContextBase::HasEntity(entity); }

    // Living entities in creation order: a snapshot that stays as it is until asked for again after a change.
    const std::vector<TEntity*>& GetEntities() {
        if (!_entitiesValid) {
            _entitiesSpare.clear();
            for (Entity* e : entitiesBase()) _entitiesSpare.push_back(static_cast<TEntity*>(e));
            _entities.swap(_entitiesSpare);
            _entitiesValid = true;
        }
        return _entities;
    }

    std::vector<TEntity*>& GetEntities(std::vector<TEntity*>& buffer) const {
        buffer.clear();
        for (Entity* e : entitiesBase()) buffer.push_back(static_cast<TEntity*>(e));
        return buffer;
    }

    Group<TEntity>& GetGroup(const Matcher& matcher) {
        auto found = _groups.find(matcher);
        if (found != _groups.end()) return *found->second;
        for (int index : matcher.indices()) {
            if (index < 0 || index >= totalComponents()) {
                throw MatcherException("Matcher " + matcher.ToString() + " uses index " + std::to_string(index) +
                                           " outside context '" + name() + "'!",
                                       "Indices must be below the context's component count.");
            }
        }
        auto made = std::make_unique<Group<TEntity>>(matcher);
        Group<TEntity>& group = *made;
        group._alive = aliveFlag();
        group.NotifyChanges(&_groupChanges);
        ++_groupChanges;
        for (Entity* e : entitiesBase()) group.HandleEntitySilently(*static_cast<TEntity*>(e));
        _groups.emplace(matcher, std::move(made));
        for (int index : matcher.indices()) _groupsForIndex[static_cast<std::size_t>(index)].push_back(&group);
        OnGroupCreated.Invoke(*this, group);
        return group;
    }

    std::unique_ptr<Collector<TEntity>> CreateCollector(const Matcher& matcher,
                                                        GroupEvent groupEvent = GroupEvent::Added) {
        return std::make_unique<Collector<TEntity>>(GetGroup(matcher), groupEvent);
    }

    std::unique_ptr<Collector<TEntity>> CreateCollector(const TriggerOnEvent& trigger) {
        return CreateCollector(trigger.matcher, trigger.groupEvent);
    }

    std::unique_ptr<Collector<TEntity>> CreateCollector(std::initializer_list<TriggerOnEvent> triggers) {
        return CreateCollector(std::span<const TriggerOnEvent>(triggers.begin(), triggers.size()));
    }

    std::unique_ptr<Collector<TEntity>> CreateCollector(std::span<const TriggerOnEvent> triggers) {
        std::vector<Group<TEntity>*> groups;
        std::vector<GroupEvent> events;
        for (const TriggerOnEvent& t : triggers) {
            groups.push_back(&GetGroup(t.matcher));
            events.push_back(t.groupEvent);
        }
        return std::make_unique<Collector<TEntity>>(std::move(groups), std::move(events));
    }

    int groupCount() const noexcept { return static_cast<int>(_groups.size()); }

    GroupEvent_ OnGroupCreated;

protected:
    void ComponentAddedOrRemoved(Entity& entity, int index, IComponent* component) override {
        std::vector<Group<TEntity>*>& groups = _groupsForIndex[static_cast<std::size_t>(index)];
        if (groups.empty()) return;
        TEntity& typed = static_cast<TEntity&>(entity);
        const std::size_t base = _changes.size();
        struct Unwind {
            std::vector<PendingChange>& changes;
            std::size_t base;
            ~Unwind() { changes.resize(base); }
        } unwind{_changes, base};
        for (std::size_t i = 0; i < groups.size(); ++i) {
            auto change = groups[i]->UpdateMembership(typed);
            if (change != Group<TEntity>::None) _changes.push_back(PendingChange{groups[i], change});
        }
        const std::size_t end = _changes.size();
        for (std::size_t i = base; i < end; ++i) {
            PendingChange c = _changes[i];  // copy: nested changes may grow the list
            c.group->RaiseChange(c.change, typed, index, component);
        }
    }

    void ComponentReplaced(Entity& entity, int index, IComponent* previous, IComponent* replacement) override {
        TEntity& typed = static_cast<TEntity&>(entity);
        if (GatherQuietly(typed, index)) [[likely]]
            return;
        const std::vector<Group<TEntity>*>& groups = _groupsForIndex[static_cast<std::size_t>(index)];
        // Gathering calls no user code, so the list stays as it is until a group raises events; their handlers
        // may make groups, which join the end of the list and are visited too.
        Group<TEntity>* const* at = groups.data();
        Group<TEntity>* const* end = at + groups.size();
        for (; at != end; ++at) {
            if ((*at)->UpdateEntityQuietly(typed)) [[likely]]
                continue;
            const auto i = static_cast<std::size_t>(at - groups.data());
            groups[i]->RaiseUpdate(typed, index, previous, replacement);
            at = groups.data() + i;
            end = groups.data() + groups.size();
        }
    }

    bool GatherReplacement(Entity& entity, int index) override {
        TEntity& typed = static_cast<TEntity&>(entity);
        if (GatherQuietly(typed, index)) [[likely]]
            return true;
        for (Group<TEntity>* group : _groupsForIndex[static_cast<std::size_t>(index)]) {
            if (!group->UpdateEntityQuietly(typed)) return false;
        }
        return true;
    }

    void EntitiesChanged() override { _entitiesValid = false; }

private:
    // What a replacement of a component of one index does when no group of the index raises events, checks
    // membership or counts for walks (each matches on the index alone, has no handlers and no "removed"
    // collectors, and is not walked by Each): it gathers the entity into the groups' "added" collectors, in the
    // groups' order. Made again whenever a group changes (_groupChanges).
    struct QuietFeed {
        std::vector<Collector<TEntity>*> collectors;
        std::uint64_t made = 0;  // the _groupChanges it was made at
        bool quiet = false;
    };

    // The replacement of a present component of an enabled entity, when it is quiet (see QuietFeed): gathers
    // and returns true. Otherwise false, having done nothing.
    bool GatherQuietly(TEntity& entity, int index) {
        QuietFeed& feed = _feeds[static_cast<std::size_t>(index)];
        if (feed.made != _groupChanges) [[unlikely]]
            MakeFeed(feed, index);
        if (!feed.quiet) return false;
        for (Collector<TEntity>* collector : feed.collectors) collector->Gather(entity);
        return true;
    }

    [[gnu::noinline]] void MakeFeed(QuietFeed& feed, int index) {
        feed.collectors.clear();
        feed.quiet = true;
        for (Group<TEntity>* group : _groupsForIndex[static_cast<std::size_t>(index)]) {
            if (!group->_matchesByIndex || group->_loud.live != 0 || group->_runs != nullptr) feed.quiet = false;
            feed.collectors.insert(feed.collectors.end(), group->_addedCollectors.begin(),
                                   group->_addedCollectors.end());
        }
        if (!feed.quiet) feed.collectors.clear();
        feed.made = _groupChanges;
    }

    struct PendingChange {
        Group<TEntity>* group;
        typename Group<TEntity>::Change change;
    };

    EntityFactory _entityFactory;
    BaseEntityFactory _makeEntity;
    // Bumped when a group is made or changes what a replacement does there (handlers, collectors, walks); the
    // groups hold its address, so it outlives them.
    std::uint64_t _groupChanges = 1;
    std::unordered_map<Matcher, std::unique_ptr<Group<TEntity>>, MatcherHash> _groups;
    std::vector<std::vector<Group<TEntity>*>> _groupsForIndex;
    std::vector<QuietFeed> _feeds;  // per index
    std::vector<PendingChange> _changes;
    std::vector<TEntity*> _entities;
    std::vector<TEntity*> _entitiesSpare;
    bool _entitiesValid = true;
};

}  // namespace ecs
