#pragma once

// Which entities a group holds: all of, any of and none of some component indices. Indices are kept
// sorted and distinct, so equal matchers compare equal (and share one group in a context).
//
//   ecs::Matcher m = ecs::Matcher::AllOf({Lookup::Position, Lookup::View}).NoneOf({Lookup::Destroyed});
//   ecs::Matcher any = ecs::Matcher::AnyOf({assetReference, assetString});   // from other matchers
//   m.SetComponentNames(Lookup::componentNames);   // text form "AllOf(Position, View).NoneOf(Destroyed)"
//   context.GetGroup(m);
//   context.CreateCollector({m.Added(), other.Removed()});
//
// Building a matcher from other matchers takes their indices (all-of and any-of) and the first names found.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "ecs/GroupEvent.hpp"

namespace ecs {

class Entity;
class Matcher;

// A matcher and the group event of it that a collector listens to.
struct TriggerOnEvent;

class Matcher {
public:
    Matcher() = default;

    static Matcher AllOf(std::initializer_list<int> indices) {
        return AllOf(std::span<const int>(indices.begin(), indices.size()));
    }
    static Matcher AllOf(std::span<const int> indices);
    static Matcher AllOf(std::initializer_list<Matcher> matchers) {
        return AllOf(std::span<const Matcher>(matchers.begin(), matchers.size()));
    }
    static Matcher AllOf(std::span<const Matcher> matchers);

    static Matcher AnyOf(std::initializer_list<int> indices) {
        return AnyOf(std::span<const int>(indices.begin(), indices.size()));
    }
    static Matcher AnyOf(std::span<const int> indices);
    static Matcher AnyOf(std::initializer_list<Matcher> matchers) {
        return AnyOf(std::span<const Matcher>(matchers.begin(), matchers.size()));
    }
    static Matcher AnyOf(std::span<const Matcher> matchers);

    // A copy of this matcher that also excludes the given indices.
    Matcher NoneOf(std::initializer_list<int> indices) const {
        return NoneOf(std::span<const int>(indices.begin(), indices.size()));
    }
    Matcher NoneOf(std::span<const int> indices) const;
    Matcher NoneOf(std::initializer_list<Matcher> matchers) const {
        return NoneOf(std::span<const Matcher>(matchers.begin(), matchers.size()));
    }
    Matcher NoneOf(std::span<const Matcher> matchers) const;

    bool Matches(const Entity& entity) const noexcept;

    // Every index the matcher looks at (all, any and none), sorted.
    const std::vector<int>& indices() const noexcept { return _indices; }
    const std::vector<int>& allOfIndices() const noexcept { return _allOf; }
    const std::vector<int>& anyOfIndices() const noexcept { return _anyOf; }
    const std::vector<int>& noneOfIndices() const noexcept { return _noneOf; }

    // Names used by the text form. The names must outlive the matcher (generated lookups hold them statically).
    void SetComponentNames(std::span<const std::string> names) noexcept { _componentNames = names; }
    std::span<const std::string> componentNames() const noexcept { return _componentNames; }

    std::string ToString() const;

    bool operator==(const Matcher& other) const noexcept {
        return _hash == other._hash && _allOf == other._allOf && _anyOf == other._anyOf && _noneOf == other._noneOf;
    }
    std::size_t Hash() const noexcept { return _hash; }

    TriggerOnEvent Added() const;
    TriggerOnEvent Removed() const;
    TriggerOnEvent AddedOrRemoved() const;

private:
    void Finish();

    std::vector<int> _allOf;
    std::vector<int> _anyOf;
    std::vector<int> _noneOf;
    std::vector<int> _indices;
    std::span<const std::string> _componentNames;
    std::size_t _hash = 0;
};

struct MatcherHash {
    std::size_t operator()(const Matcher& m) const noexcept { return m.Hash(); }
};

struct TriggerOnEvent {
    Matcher matcher;
    GroupEvent groupEvent = GroupEvent::Added;
};

inline TriggerOnEvent Matcher::Added() const { return TriggerOnEvent{*this, GroupEvent::Added}; }
inline TriggerOnEvent Matcher::Removed() const { return TriggerOnEvent{*this, GroupEvent::Removed}; }
inline TriggerOnEvent Matcher::AddedOrRemoved() const { return TriggerOnEvent{*this, GroupEvent::AddedOrRemoved}; }

}  // namespace ecs
