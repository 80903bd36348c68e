#pragma once

// An insertion-ordered set of entities with O(1) add, remove and contains, used for the members of
// contexts, groups, collectors and entity indices. Order is the order of first insertion and survives
// removals: removed entries become gaps that are skipped and compacted away once they outnumber the members.
// Lookups go through the entity's stable object id (Entity::id()), never through hashing.
//
//   for (GameEntity* e : set) ...        // members in insertion order (do not change the set meanwhile)
//   set.CopyTo(buffer);                  // snapshot into a caller's list, no allocation once it has grown

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace ecs {

// The next capacity of a list that grows by one at a time: half as much again, which leaves less unused room
// than doubling in the lists the framework keeps for every entity.
constexpr std::size_t GrownCapacity(std::size_t size) noexcept { return size + size / 2 + 8; }

template <class T>
class EntitySet {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T* const&;

        Iterator() = default;
        Iterator(T* const* at, T* const* end) : _at(at), _end(end) { Skip(); }
        reference operator*() const { return *_at; }
        Iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        void Skip() {
            while (_at != _end && *_at == nullptr) ++_at;
        }
        T* const* _at = nullptr;
        T* const* _end = nullptr;
    };

    // True when the entity was not a member yet.
    bool Add(T* entity) {
        const std::uint32_t id = entity->id();
        if (id >= _slot.size()) [[unlikely]]
            GrowPositions(id);
        std::uint32_t& position = _slot[id];
        if (position != 0) return false;
        if (_items.size() == _items.capacity()) [[unlikely]]
            GrowItems();
        _items.push_back(entity);
        position = static_cast<std::uint32_t>(_items.size());
        ++_count;
        return true;
    }

    // True when the entity was a member.
    bool Remove(const T* entity) {
        const std::uint32_t id = entity->id();
        if (id >= _slot.size() || _slot[id] == 0) return false;
        _items[_slot[id] - 1] = nullptr;
        _slot[id] = 0;
        --_count;
        const std::size_t gaps = _items.size() - _count;
        if (_count == 0) {
            _items.clear();
            ++_layout;
        } else if (gaps > 16 && gaps > _count) {
            Compact();
        }
        return true;
    }

    bool Contains(const T* entity) const noexcept {
        const std::uint32_t id = entity->id();
        return id < _slot.size() && _slot[id] != 0;
    }

    void Clear() noexcept {
        ForgetPositions();
        _items.clear();
        _count = 0;
        ++_layout;
    }

    std::size_t Count() const noexcept { return _count; }
    bool Empty() const noexcept { return _count == 0; }

    // First and last member in insertion order, or null when empty.
    T* First() const noexcept {
        for (T* e : _items) {
            if (e != nullptr) return e;
        }
        return nullptr;
    }
    T* Last() const noexcept {
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
            if (*it != nullptr) return *it;
        }
        return nullptr;
    }

    // Moves the members in order into `out` (replacing its content) and leaves the set empty. Swaps storage
    // with `out`, so neither side allocates once both have grown.
    void TakeAll(std::vector<T*>& out) {
        ForgetPositions();
        out.clear();
        out.swap(_items);
        if (out.size() != _count) std::erase(out, nullptr);
        _count = 0;
        ++_layout;
    }

    // Replaces the buffer's content with the members in order.
    std::vector<T*>& CopyTo(std::vector<T*>& buffer) const {
        buffer.clear();
        for (T* e : _items) {
            if (e != nullptr) buffer.push_back(e);
        }
        return buffer;
    }

    Iterator begin() const { return Iterator(_items.data(), _items.data() + _items.size()); }
    Iterator end() const { return Iterator(_items.data() + _items.size(), _items.data() + _items.size()); }

    // Raw storage with gaps (null), for loops that must survive additions: iterate by position up to a
    // size taken at the start, and skip nulls. Removals during such a loop may compact: use a snapshot then.
    const std::vector<T*>& RawItems() const noexcept { return _items; }
    // Changes whenever members move to other positions of RawItems (compaction, clearing): as long as it stays,
    // a position holds the member it got when added, or a gap once that member is removed.
    std::uint32_t layout() const noexcept { return _layout; }

private:
    // Out of line: the adds of a steady frame find room and stay short.
    [[gnu::noinline]] void GrowPositions(std::uint32_t id) {
        if (id >= _slot.capacity()) _slot.reserve(std::max<std::size_t>(id + 1, GrownCapacity(_slot.size())));
        _slot.resize(static_cast<std::size_t>(id) + 1, 0);
    }
    [[gnu::noinline]] void GrowItems() { _items.reserve(GrownCapacity(_items.size())); }

    // Empties the position table: at once when the members are many for its size, else member by member
    // (which reads each member's id).
    void ForgetPositions() noexcept {
        if (_count * 16 >= _slot.size()) {
            std::fill(_slot.begin(), _slot.end(), 0);
            return;
        }
        for (T* e : _items) {
            if (e != nullptr) _slot[e->id()] = 0;
        }
    }

    void Compact() {
        std::size_t out = 0;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            T* e = _items[i];
            if (e != nullptr) {
                _items[out++] = e;
                _slot[e->id()] = static_cast<std::uint32_t>(out);
            }
        }
        _items.resize(out);
        ++_layout;
    }

    std::vector<T*> _items;
    std::vector<std::uint32_t> _slot;  // by entity id: position + 1, 0 when absent
    std::size_t _count = 0;
    std::uint32_t _layout = 0;
};

}  // namespace ecs
