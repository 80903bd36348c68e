#pragma once

// The owners holding a reference to one entity, each at most once. The first few sit inline (owners per
// entity are few), so retain and release neither hash nor allocate in the common case. Order is not kept.
// Used by the counter built into every entity and by SafeAERC.

#include <cstddef>
#include <memory>
#include <vector>

namespace ecs {

class OwnerList {
public:
    int Count() const noexcept { return _count; }
    bool Contains(const void* owner) const noexcept { return Find(owner) >= 0; }

    // False when the owner already holds a reference.
    bool Add(const void* owner) {
        if (Find(owner) >= 0) return false;
        if (_count < kInline) {
            _inline[_count] = owner;
        } else {
            if (!_more) _more = std::make_unique<std::vector<const void*>>();
            _more->push_back(owner);
        }
        ++_count;
        return true;
    }

    // False when the owner holds no reference.
    bool Remove(const void* owner) noexcept {
        const int at = Find(owner);
        if (at < 0) return false;
        Set(at, Get(_count - 1));  // move the last one into the gap
        if (_count > kInline) _more->pop_back();
        --_count;
        return true;
    }

    // Puts `to` in the place of `from`; false when `from` holds none or `to` already holds one.
    bool Replace(const void* from, const void* to) noexcept {
        const int at = Find(from);
        if (at < 0 || Find(to) >= 0) return false;
        Set(at, to);
        return true;
    }

    std::vector<const void*> ToVector() const {
        std::vector<const void*> out;
        for (int i = 0; i < _count; ++i) out.push_back(Get(i));
        return out;
    }

private:
    static constexpr int kInline = 3;

    int Find(const void* owner) const noexcept {
        const int n = _count < kInline ? _count : kInline;
        for (int i = 0; i < n; ++i) {
            if (_inline[i] == owner) return i;
        }
        if (_count > kInline) {
            for (std::size_t i = 0; i < _more->size(); ++i) {
                if ((*_more)[i] == owner) return kInline + static_cast<int>(i);
            }
        }
        return -1;
    }
    const void* Get(int i) const noexcept {
        return i < kInline ? _inline[i] : (*_more)[static_cast<std::size_t>(i - kInline)];
    }
    void Set(int i, const void* owner) noexcept {
        if (i < kInline) {
            _inline[i] = owner;
        } else {
            (*_more)[static_cast<std::size_t>(i - kInline)] = owner;
        }
    }

    int _count = 0;
    const void* _inline[kInline] = {};
    std::unique_ptr<std::vector<const void*>> _more;  // owners beyond the inline ones, made on first need
};

}  // namespace ecs
