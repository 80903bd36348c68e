#pragma once

// The entities of a context that match one matcher, in the order they joined. Made only by
// Context<TEntity>::GetGroup (one group per distinct matcher) and kept up to date by the context.
//
//   ecs::Group<GameEntity>& g = context.GetGroup(GameMatcher::View());
//   for (GameEntity* e : g.GetEntities()) ...     // cached snapshot; see below
//   g.GetEntities(buffer);                        // snapshot into the caller's list (no allocation once grown)
//   GameEntity* single = g.GetSingleEntity();     // null when empty, throws when it holds more than one
//   g.Each<Position, View>(Lookup::Position, Lookup::View,         // the members with their components
//                          [](GameEntity& e, Position& p, View& v) { ... });   // the walk for hot loops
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
//
// Each<T...>(indices..., f) calls f(entity, components...) for every member in order, the components being the
// member's current instances of the given indices, which must be all-of indices of the matcher (others throw).
// It reads the components where the context keeps them, without checks and mostly in sequence, which makes it
// the fastest walk. During the walk members may have components replaced (a member's are read when it is
// reached), but no entity may join or leave the group: a walk that changes the group walks a snapshot
// (GetEntities()). Debug builds throw when a member joins or leaves meanwhile. The first Each makes a small table
// of the group's runs of neighbouring members (extended on later walks as members join), so only groups walked
// this way pay for it; members the context's storage holds side by side are reached without the member list, and
// once a walk finds the group as the walk before left it (no member joined, left or had a component replaced),
// members whose instances lie side by side too (as the context makes them) are read without their slots.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ecs/EcsException.hpp"
#include "ecs/Entity.hpp"
#include "ecs/EntitySet.hpp"
#include "ecs/GroupEvent.hpp"
#include "ecs/IComponent.hpp"
#include "ecs/Matcher.hpp"
#include "ecs/Signal.hpp"

namespace ecs {

namespace detail {
// The type of the index argument that goes with each component type of a walk (Group::Each).
template <class TComponent>
using IndexFor = int;
}  // namespace detail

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
                          _matcher.noneOfIndices().empty()) {
        OnEntityAdded.Watch(&_loud);
        OnEntityRemoved.Watch(&_loud);
        OnEntityUpdated.Watch(&_loud);
    }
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

    // See the header comment. F is called as f(TEntity&, TComponents&...).
    template <class... TComponents, class F>
    void Each(detail::IndexFor<TComponents>... indices, F&& f) {
        static_assert(sizeof...(TComponents) > 0, "Each walks at least one component");
        static_assert((std::is_base_of_v<IComponent, std::remove_const_t<TComponents>> && ...),
                      "Each yields components");
        const std::size_t columns[] = {AllOfColumn(indices)...};
        SyncRuns();
        WalkRuns<TComponents...>(std::index_sequence_for<TComponents...>{}, columns, f);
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
        if (groupEvent != GroupEvent::Added) {
            _removedCollectors.push_back(collector);
            ++_loud.live;
        }
        Changed();
    }
    void RemoveCollector(const Collector<TEntity>* collector) {
        auto drop = [collector](std::vector<Collector<TEntity>*>& collectors) {
            for (std::size_t i = 0; i < collectors.size(); ++i) {
                if (collectors[i] == collector) {
                    collectors.erase(collectors.begin() + static_cast<std::ptrdiff_t>(i));
                    return true;
                }
            }
            return false;
        };
        drop(_addedCollectors);
        if (drop(_removedCollectors)) --_loud.live;
        Changed();
    }

private:
    // A stretch of positions of the members' raw items whose members sit in consecutive lanes of one slot
    // block: their components are consecutive slots of the block's rows. Gaps inside a run are skipped.
    struct Run {
        std::uint32_t first;   // position in RawItems()
        std::uint32_t count;   // positions covered, gaps included
        std::uint32_t lane;    // lane of the member at `first`
        std::uint32_t nextId;  // the id a member at first + count needs to extend the run
        // The member at `first` when the run has no gap and its members lie object after object in memory (as
        // the context's storage makes them): the walk then reaches them without reading the member list.
        TEntity* packed;
    };
    struct Runs {
        std::vector<Run> runs;
        std::vector<IComponent**> rows;  // per run, its block's row of each all-of index (in the matcher's order)
        // Per run and all-of index (as `rows`): the instance of the run's first member when the run is packed and
        // its members' instances of the index lie one after another in memory too (as the context makes them),
        // else null. Valid for a column while `sizes` holds the instance size they were found for.
        std::vector<unsigned char*> bases;
        std::vector<std::size_t> sizes;  // per all-of index, the instance size bases were found for (0: none)
        std::uint64_t replaced = 0;      // replacements of members' components (see UpdateEntityQuietly)
        std::uint64_t seen = 0;          // `replaced` at the last walk
        bool steady = false;             // no member joined, left or moved since the last walk
        std::size_t scanned = 0;         // positions of RawItems() the runs cover
        std::size_t gaps = 0;            // gaps among those positions when last synced
        std::uint32_t layout = 0;        // the members' layout() they were made for
    };

    static bool Follows(const TEntity* e, const TEntity* first, std::uint32_t count) noexcept {
        return reinterpret_cast<std::uintptr_t>(e) ==
               reinterpret_cast<std::uintptr_t>(first) + std::uintptr_t{count} * sizeof(TEntity);
    }

    // Where an index lies among the all-of indices (the rows of a run).
    std::size_t AllOfColumn(int index) const {
        const std::vector<int>& allOf = _matcher.allOfIndices();
        for (std::size_t i = 0; i < allOf.size(); ++i) {
            if (allOf[i] == index) return i;
        }
        ThrowNotAllOf(index);
    }
    [[noreturn]] void ThrowNotAllOf(int index) const {
        throw EcsException("Cannot walk index " + std::to_string(index) + " of " + ToString() + "!",
                           "Each walks only components of the matcher's all-of indices.");
    }
    [[noreturn]] void ThrowChangedDuringWalk() const {
        throw EcsException("Members of " + ToString() + " joined, left or moved during Each!",
                           "Walk a snapshot (GetEntities()) when the walk changes the group.");
    }

    // Brings the runs up to date with the members: new positions are appended, moved members start over.
    void SyncRuns() {
        if (!_runs) [[unlikely]] {
            _runs = std::make_unique<Runs>();
            _runs->layout = _members.layout();
            _runs->sizes.assign(_matcher.allOfIndices().size(), 0);
            Changed();  // replacements must count from now on
        }
        Runs& w = *_runs;
        if (w.layout != _members.layout()) [[unlikely]] {
            w.runs.clear();
            w.rows.clear();
            w.bases.clear();
            w.scanned = 0;
            w.gaps = 0;
            w.layout = _members.layout();
            Unsteady();
        }
        // Until the layout changes, positions keep their members or become gaps: more gaps than at the last
        // walk mean that members left, so no run is known to be without gaps any more.
        if (const std::size_t gaps = _members.RawItems().size() - _members.Count(); gaps != w.gaps) [[unlikely]] {
            for (Run& run : w.runs) run.packed = nullptr;
            w.gaps = gaps;
            Unsteady();
        }
        if (w.scanned != _members.RawItems().size()) [[unlikely]] {
            ScanRuns();
            Unsteady();
        }
    }

    void Unsteady() noexcept {
        Runs& w = *_runs;
        w.steady = false;
        w.sizes.assign(_matcher.allOfIndices().size(), 0);
    }

    // Whether this walk may use the bases: only once a walk finds the members and their instances as the walk
    // before left them (components replaced every frame are read through their slots, with no search for bases
    // that would not last).
    bool Steady() noexcept {
        Runs& w = *_runs;
        if (w.replaced != w.seen || !w.steady) {
            w.seen = w.replaced;
            w.steady = true;
            std::fill(w.sizes.begin(), w.sizes.end(), std::size_t{0});
            return false;
        }
        return true;
    }
    void NeedBases(std::size_t c, std::size_t size) {
        if (_runs->sizes[c] != size) FindBases(c, size);
    }

    [[gnu::noinline]] void FindBases(std::size_t c, std::size_t size) {
        Runs& w = *_runs;
        const std::size_t stride = _matcher.allOfIndices().size();
        for (std::size_t r = 0; r < w.runs.size(); ++r) {
            const Run& run = w.runs[r];
            unsigned char*& base = w.bases[r * stride + c];
            base = nullptr;
            if (run.packed == nullptr) continue;
            IComponent* const* slots = w.rows[r * stride + c] + run.lane;
            auto* first = reinterpret_cast<unsigned char*>(slots[0]);
            bool side = true;
            for (std::uint32_t j = 1; j < run.count && side; ++j)
                side = reinterpret_cast<unsigned char*>(slots[j]) == first + std::size_t{j} * size;
            if (side) base = first;
        }
        w.sizes[c] = size;
    }

    [[gnu::noinline]] void ScanRuns() {
        Runs& w = *_runs;
        const std::vector<TEntity*>& items = _members.RawItems();
        const std::vector<int>& allOf = _matcher.allOfIndices();
        for (std::size_t k = w.scanned; k < items.size(); ++k) {
            TEntity* e = items[k];
            Run* open = nullptr;
            if (!w.runs.empty() && w.runs.back().first + w.runs.back().count == k &&
                w.runs.back().lane + w.runs.back().count < Entity::kSlotStride)
                open = &w.runs.back();
            if (open != nullptr && (e == nullptr || e->id() == open->nextId)) {
                if (e == nullptr || !Follows(e, open->packed, open->count)) open->packed = nullptr;
                ++open->count;
                ++open->nextId;
                continue;
            }
            if (e == nullptr) continue;
            const std::uint32_t id = e->id();
            w.runs.push_back(Run{static_cast<std::uint32_t>(k), 1,
                                 static_cast<std::uint32_t>(id & (Entity::kSlotStride - 1)), id + 1, e});
            // A member has every all-of component, so these are the block's own rows, which never move.
            for (int index : allOf) w.rows.push_back(e->_slots[index].row);
        }
        w.bases.resize(w.rows.size(), nullptr);
        w.scanned = items.size();
    }

    template <class... TComponents, class F, std::size_t... K>
    void WalkRuns(std::index_sequence<K...>, const std::size_t (&columns)[sizeof...(K)], F& f) {
        Runs& w = *_runs;
        const std::size_t runCount = w.runs.size();
        if (runCount == 0) return;
        const std::size_t stride = _matcher.allOfIndices().size();
#ifndef NDEBUG
        const std::size_t size = _members.RawItems().size();
        const std::size_t count = _members.Count();
        const std::uint32_t layout = _members.layout();
        auto check = [&] {
            if (_members.RawItems().size() != size || _members.Count() != count || _members.layout() != layout)
                ThrowChangedDuringWalk();
        };
#else
        auto check = [] {};
#endif
        bool bases = Steady();
        if (bases) (NeedBases(columns[K], sizeof(std::remove_const_t<TComponents>)), ...);
        const std::uint64_t seen = w.seen;
        for (std::size_t r = 0; r < runCount; ++r) {
            const Run run = w.runs[r];
            IComponent** const* rows = w.rows.data() + r * stride;
            IComponent* const* slots[] = {rows[columns[K]] + run.lane...};
            std::uint32_t j = 0;
            if (run.packed != nullptr) {
                auto* at = reinterpret_cast<unsigned char*>(run.packed);
                unsigned char* const* found = w.bases.data() + r * stride;
                if (bases && ((found[columns[K]] != nullptr) && ...)) {
                    // The members and their instances side by side: no slot is read. A replacement by `f` moves
                    // an instance, so the rest is read through the slots then.
                    const std::tuple<TComponents*...> first{reinterpret_cast<TComponents*>(found[columns[K]])...};
#pragma GCC unroll 4
                    while (j < run.count) {
                        f(*reinterpret_cast<TEntity*>(at), std::get<K>(first)[j]...);
                        check();
                        ++j;
                        at += sizeof(TEntity);
                        if (w.replaced != seen) [[unlikely]] {
                            bases = false;
                            break;
                        }
                    }
                }
#pragma GCC unroll 4
                for (; j < run.count; ++j, at += sizeof(TEntity)) {
                    f(*reinterpret_cast<TEntity*>(at), *static_cast<TComponents*>(slots[K][j])...);
                    check();
                }
                continue;
            }
            TEntity* const* members = _members.RawItems().data() + run.first;
            for (; j < run.count; ++j) {
                TEntity* e = members[j];
                if (e == nullptr) continue;
                f(*e, *static_cast<TComponents*>(slots[K][j])...);
                check();
            }
        }
    }

    // Gathering never calls back into user code, so the list stays as it is meanwhile.
    static void Feed(const std::vector<Collector<TEntity>*>& collectors, TEntity& entity) {
        for (Collector<TEntity>* collector : collectors) collector->Gather(entity);
    }

    friend class Context<TEntity>;

    // Lets the context know of every change to what a replacement of a member's component does here (handlers,
    // collectors, walks): `*changes` is bumped then. Set by the context that made the group, once.
    void NotifyChanges(std::uint64_t* changes) noexcept { _loud.changes = changes; }
    void Changed() noexcept {
        if (_loud.changes != nullptr) ++*_loud.changes;
    }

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
        // A member's instance moves: walks read it through its slot until the group is steady again.
        if (_runs != nullptr) [[unlikely]]
            ++_runs->replaced;
        assert((_loud.live != 0) == (!_removedCollectors.empty() || !OnEntityRemoved.Empty() ||
                                     !OnEntityAdded.Empty() || !OnEntityUpdated.Empty()));
        if (_loud.live != 0) [[unlikely]]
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
    // "Removed" collectors and handlers of the three events: a replacement raises events only when some exist.
    SignalWatch _loud;
    std::unique_ptr<Runs> _runs;  // made by the first Each
};

}  // namespace ecs
