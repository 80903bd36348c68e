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

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
    int count() const noexcept { return ContextAlive() ? static_cast<int>(_items.size()) : 0; }
    // A set of what was gathered, in order, made when asked for (for inspection: gathering itself keeps a plain
    // list). It stays as it is until asked for again.
    const EntitySet<TEntity>& collectedEntities() const {
        static const EntitySet<TEntity> none;
        if (!ContextAlive()) return none;  // the view's entities may be gone: leave it untouched
        _view.Clear();
        for (TEntity* e : _items) _view.Add(e);
        return _view;
    }
    std::vector<TEntity*>& GetCollectedEntities(std::vector<TEntity*>& buffer) const {
        buffer.clear();
        if (ContextAlive()) buffer.insert(buffer.end(), _items.begin(), _items.end());
        return buffer;
    }

    // Releases every gathered entity and empties the list.
    void ClearCollectedEntities() {
        if (_items.empty()) return;
        // Empty the collector first: a release may reuse the entity object, and nothing may find it here then.
        std::vector<TEntity*> releasing;
        releasing.swap(_releaseBuffer);  // keeps its capacity; a nested clear gets its own list
        TakeAll(releasing);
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
        if (_items.empty()) return;
        // The gathered entities go to the end of `buffer` as they are (into an empty buffer by taking the
        // collector's list), and the ones `keep` refuses are released and closed over in place.
        const std::size_t start = buffer.size();
        if (start == 0) {
            TakeAll(buffer);
        } else {
            buffer.reserve(start + _items.size());  // before anything is taken: appending cannot throw
            std::vector<TEntity*> taken;
            taken.swap(_releaseBuffer);
            TakeAll(taken);
            buffer.insert(buffer.end(), taken.begin(), taken.end());
            taken.clear();
            if (_releaseBuffer.capacity() < taken.capacity()) _releaseBuffer.swap(taken);
        }
        const std::size_t end = buffer.size();
        TEntity** items = buffer.data();  // the buffer keeps its storage until the end
        std::size_t kept = start;
        std::size_t next = start;  // should anything throw, the first entity still this collector's to release
        try {
            for (std::size_t i = start; i < end; ++i) {
                TEntity* e = items[i];
                next = i;
                if (keep(*e)) {
                    e->TransferOwnership(this, newOwner);
                    items[kept++] = e;
                } else {
                    next = i + 1;
                    e->Release(this);
                }
            }
        } catch (...) {
            for (std::size_t i = next; i < end; ++i) items[i]->Release(this);
            buffer.resize(kept);
            throw;
        }
        buffer.resize(kept);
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
    friend class Context<TEntity>;

    using Word = std::uint64_t;
    static constexpr std::uint32_t kWordBits = 64;

    // A bit test on the entity id; the first time, the entity joins the list and is retained.
    void Gather(TEntity& e) {
        const std::uint32_t id = e.id();
        const std::uint32_t word = id / kWordBits;
        if (word >= _words) [[unlikely]]
            GrowBits(word);
        const Word bit = Word{1} << (id % kWordBits);
        Word& w = _gathered[word];
        if ((w & bit) != 0) return;
        if (_items.size() == _items.capacity()) [[unlikely]]
            GrowItems();
        w |= bit;
        _items.push_back(&e);
        e.Retain(this);
    }

    // Moves the gathered entities in order into `out` (replacing its content; storage is swapped, so neither
    // side allocates once both have grown) and forgets them.
    void TakeAll(std::vector<TEntity*>& out) noexcept {
        // Clearing the whole table at once is cheaper than bit by bit when the entities outnumber its words.
        if (_items.size() >= _gathered.size()) {
            std::fill(_gathered.begin(), _gathered.end(), Word{0});
        } else {
            for (TEntity* e : _items) _gathered[e->id() / kWordBits] &= ~(Word{1} << (e->id() % kWordBits));
        }
        out.clear();
        out.swap(_items);
    }

    // Out of line: the gathers of a steady frame find room and stay short.
    [[gnu::noinline]] void GrowBits(std::uint32_t word) {
        _gathered.resize(std::max<std::size_t>(std::size_t{word} + 1, GrownCapacity(_gathered.size())), Word{0});
        _words = static_cast<std::uint32_t>(_gathered.size());
    }
    [[gnu::noinline]] void GrowItems() { _items.reserve(GrownCapacity(_items.size())); }

    std::vector<Group<TEntity>*> _groups;
    std::vector<GroupEvent> _groupEvents;
    std::shared_ptr<const bool> _alive;
    std::vector<TEntity*> _items;  // gathered, in order
    std::vector<Word> _gathered;   // by entity id: whether it is in _items
    std::uint32_t _words = 0;      // _gathered's size, next to what a gather reads
    std::vector<TEntity*> _releaseBuffer;
    mutable EntitySet<TEntity> _view;  // what collectedEntities() hands out
    bool _active = false;
};

}  // namespace ecs
