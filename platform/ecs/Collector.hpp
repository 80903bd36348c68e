#pragma once

// Gathers the entities that joined (or left) one or more groups, each entity once, in the order first
// gathered, retaining each (owner: the collector) until cleared. Active from construction on.
//
//   auto collector = context.CreateCollector(GameMatcher::Score().Added());
//   auto multi = context.CreateCollector({a.Added(), b.Removed()});
//   for (GameEntity* e : collector->collectedEntities()) ...   // do not change the collector meanwhile
//   collector->ClearCollectedEntities();                        // releases what it held
//
// A replacement counts as both removed and added, so "added" collectors see every replacement and
// "removed" collectors see replacements too (their users filter on whether the component is still absent).

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ecs/EcsException.hpp"
#include "ecs/EntitySet.hpp"
#include "ecs/Group.hpp"
#include "ecs/GroupEvent.hpp"

namespace ecs {

template <class TEntity>
class Collector {
public:
    Collector(Group<TEntity>& group, GroupEvent groupEvent)
        : Collector(std::vector<Group<TEntity>*>{&group}, {groupEvent}) {}

    Collector(std::vector<Group<TEntity>*> groups, std::vector<GroupEvent> groupEvents)
        : _groups(std::move(groups)), _groupEvents(std::move(groupEvents)) {
        if (_groups.size() != _groupEvents.size() || _groups.empty()) {
            throw CollectorException("Unbalanced count with groups (" + std::to_string(_groups.size()) +
                                         ") and group events (" + std::to_string(_groupEvents.size()) + ").",
                                     "Group and group events count must be equal and not zero.");
        }
        for (auto* g : _groups) {
            if (g == nullptr)
                throw CollectorException("Cannot create a collector over no group!", "Pass groups of a context.");
        }
        _alive = _groups.front()->aliveFlag();
        Activate();
    }

    ~Collector() {
        if (_alive && *_alive) {
            Deactivate();
        }
    }

    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    // Starts gathering (again). Does nothing when active.
    void Activate() {
        if (_active) return;
        _active = true;
        for (std::size_t i = 0; i < _groups.size(); ++i) {
            _groups[i]->AddCollector(_groupEvents[i], this);
        }
    }

    // Stops gathering and releases what was gathered.
    void Deactivate() {
        if (_active) {
            _active = false;
            for (auto* g : _groups) g->RemoveCollector(this);
        }
        ClearCollectedEntities();
    }

    bool isActive() const noexcept { return _active; }
    bool ContextAlive() const noexcept { return _alive && *_alive; }
    // What was gathered; nothing once the context is gone (the entities went with it).
    int count() const noexcept { return ContextAlive() ? static_cast<int>(_collected.Count()) : 0; }
    const EntitySet<TEntity>& collectedEntities() const noexcept {
        static const EntitySet<TEntity> none;
        return ContextAlive() ? _collected : none;
    }
    std::vector<TEntity*>& GetCollectedEntities(std::vector<TEntity*>& buffer) const {
        return collectedEntities().CopyTo(buffer);
    }

    // Releases every gathered entity and empties the list.
    void ClearCollectedEntities() {
        if (_collected.Empty()) return;
        // Empty the set first: a release may reuse the entity object, and nothing may find it here then.
        std::vector<TEntity*> releasing;
        releasing.swap(_releaseBuffer);  // keeps its capacity; a nested clear gets its own list
        _collected.CopyTo(releasing);
        _collected.Clear();
        struct Restore {
            std::vector<TEntity*>& from;
            std::vector<TEntity*>& to;
            ~Restore() {
                from.clear();
                if (to.capacity() < from.capacity()) to.swap(from);
            }
        } restore{releasing, _releaseBuffer};
        for (TEntity* e : releasing) e->Release(this);
    }

    // For reactive systems: empties the collector, hands each gathered entity that passes `keep` to `buffer`
    // together with its reference (now held by `newOwner`) and releases the others. Entities gathered while
    // `keep` runs stay gathered for the next time. When `keep` throws, the entities not yet handed on are
    // released; those already in `buffer` stay the caller's to release.
    template <class Keep>
    void TakeCollectedEntities(std::vector<TEntity*>& buffer, const void* newOwner, Keep&& keep) {
        if (_collected.Empty()) return;
        // The gathered entities go to the end of `buffer` as they are (into an empty buffer by taking the set's
        // storage), and the ones `keep` refuses are released and closed over in place.
        const std::size_t start = buffer.size();
        if (start == 0) {
            _collected.TakeAll(buffer);
        } else {
            buffer.reserve(start + _collected.Count());  // before anything is taken: appending cannot throw
            std::vector<TEntity*> taken;
            taken.swap(_releaseBuffer);
            _collected.TakeAll(taken);
            buffer.insert(buffer.end(), taken.begin(), taken.end());
            taken.clear();
            if (_releaseBuffer.capacity() < taken.capacity()) _releaseBuffer.swap(taken);
        }
        struct Finish {
            Collector& self;
            std::vector<TEntity*>& buffer;
            std::size_t kept;
            std::size_t next;
            ~Finish() {
                for (std::size_t i = next; i < buffer.size(); ++i) buffer[i]->Release(&self);
                buffer.resize(kept);
            }
        } finish{*this, buffer, start, start};
        const std::size_t end = buffer.size();
        TEntity** items = buffer.data();  // the buffer keeps its storage until the end
        for (std::size_t i = start; i < end; ++i) {
            TEntity* e = items[i];
            finish.next = i;
            if (keep(*e)) {
                e->TransferOwnership(this, newOwner);
                items[finish.kept++] = e;
            } else {
                finish.next = i + 1;
                e->Release(this);
            }
        }
        finish.next = end;
    }

    std::string ToString() const {
        std::string s = "Collector(";
        for (std::size_t i = 0; i < _groups.size(); ++i) {
            if (i > 0) s += ", ";
            s += _groups[i]->ToString();
        }
        return s + ")";
    }

private:
    friend class Group<TEntity>;

    void Gather(TEntity& e) {
        if (_collected.Add(&e)) e.Retain(this);
    }

    std::vector<Group<TEntity>*> _groups;
    std::vector<GroupEvent> _groupEvents;
    std::shared_ptr<const bool> _alive;
    EntitySet<TEntity> _collected;
    std::vector<TEntity*> _releaseBuffer;
    bool _active = false;
};

}  // namespace ecs
