/*
 * Builds matchers from component indices or from other matchers, tests entities against them and
 * prints them. Each factory fills the raw index lists of a new or copied matcher and then calls
 * Finish, which puts them in canonical form and derives the index union and the hash. Equality
 * relies on that step, since it compares the hash and the lists element by element.
 */
#include "ecs/Matcher.hpp"

#include <algorithm>
#include <string>

#include "ecs/EcsException.hpp"
#include "ecs/Entity.hpp"

namespace ecs {

namespace {

// Sorting comes first because std::unique drops only adjacent repeats: {3, 1, 3} becomes {1, 3,
// 3}, then {1, 3}.
void SortDistinct(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Indices of sub-matchers: their all-of and any-of indices. A sub-matcher that excludes components cannot be
// folded into a plain list of indices.
std::vector<int> MergeIndices(std::span<const Matcher> matchers, std::span<const std::string>& names) {
    std::vector<int> out;
    for (const Matcher& m : matchers) {
        if (!m.noneOfIndices().empty()) {
            throw MatcherException("Cannot build a matcher from " + m.ToString() + "!",
                                   "Only matchers without NoneOf can be combined.");
        }
        out.insert(out.end(), m.allOfIndices().begin(), m.allOfIndices().end());
        // Any-of indices lose their "one is enough" meaning here: AllOf over AnyOf({1, 2}) and
        // AllOf({3}) requires 1, 2 and 3 together.
        out.insert(out.end(), m.anyOfIndices().begin(), m.anyOfIndices().end());
        // Names the caller already passed in win; otherwise the first matcher that has some
        // supplies them.
        if (names.empty() && !m.componentNames().empty()) names = m.componentNames();
    }
    return out;
}

std::string Join(const std::vector<int>& indices, std::span<const std::string> names) {
    std::string s;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0) s += ", ";
        const int index = indices[i];
        // An index beyond the name table prints as a number, so a missing or short table still
        // gives readable text.
        if (index >= 0 && static_cast<std::size_t>(index) < names.size()) {
            s += names[static_cast<std::size_t>(index)];
        } else {
            s += std::to_string(index);
        }
    }
    return s;
}

}  // namespace

Matcher Matcher::AllOf(std::span<const int> indices) {
    Matcher m;
    m._allOf.assign(indices.begin(), indices.end());
    m.Finish();
    return m;
}

Matcher Matcher::AllOf(std::span<const Matcher> matchers) {
    Matcher m;
    std::span<const std::string> names;
    m._allOf = MergeIndices(matchers, names);
    m._componentNames = names;
    m.Finish();
    return m;
}

Matcher Matcher::AnyOf(std::span<const int> indices) {
    Matcher m;
    m._anyOf.assign(indices.begin(), indices.end());
    m.Finish();
    return m;
}

Matcher Matcher::AnyOf(std::span<const Matcher> matchers) {
    Matcher m;
    std::span<const std::string> names;
    m._anyOf = MergeIndices(matchers, names);
    m._componentNames = names;
    m.Finish();
    return m;
}

// Adds to exclusions already present, so NoneOf({1}).NoneOf({2}) excludes both; this matcher stays
// unchanged.
Matcher Matcher::NoneOf(std::span<const int> indices) const {
    Matcher m = *this;
    m._noneOf.insert(m._noneOf.end(), indices.begin(), indices.end());
    m.Finish();
    return m;
}

Matcher Matcher::NoneOf(std::span<const Matcher> matchers) const {
    Matcher m = *this;
    std::span<const std::string> names = m._componentNames;
    std::vector<int> more = MergeIndices(matchers, names);
    m._componentNames = names;
    m._noneOf.insert(m._noneOf.end(), more.begin(), more.end());
    m.Finish();
    return m;
}

// Must run after every change to the three lists, or the union and hash go stale.
void Matcher::Finish() {
    SortDistinct(_allOf);
    SortDistinct(_anyOf);
    SortDistinct(_noneOf);
    _indices.clear();
    _indices.insert(_indices.end(), _allOf.begin(), _allOf.end());
    _indices.insert(_indices.end(), _anyOf.begin(), _anyOf.end());
    _indices.insert(_indices.end(), _noneOf.begin(), _noneOf.end());
    SortDistinct(_indices);
    // The mixing depends on order, hence the sorting above. Component names are left out, as they
    // are in operator==.
    std::size_t h = 1469598103934665603ull;
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    // The remainder modulo 3 marks the list: index 4 enters as 12, 13 or 14 for all-of, any-of or
    // none-of.
    for (int i : _allOf) mix(static_cast<std::size_t>(i) * 3 + 0);
    mix(0xA11);
    for (int i : _anyOf) mix(static_cast<std::size_t>(i) * 3 + 1);
    mix(0xA27);
    for (int i : _noneOf) mix(static_cast<std::size_t>(i) * 3 + 2);
    _hash = h;
}

bool Matcher::Matches(const Entity& entity) const noexcept {
    // An empty any-of list sets no condition.
    return entity.HasComponents(_allOf) && (_anyOf.empty() || entity.HasAnyComponent(_anyOf)) &&
           (_noneOf.empty() || !entity.HasAnyComponent(_noneOf));
}

std::string Matcher::ToString() const {
    std::string s;
    if (!_allOf.empty()) s += "AllOf(" + Join(_allOf, _componentNames) + ")";
    if (!_anyOf.empty()) {
        if (!s.empty()) s += ".";
        s += "AnyOf(" + Join(_anyOf, _componentNames) + ")";
    }
    if (!_noneOf.empty()) {
        if (!s.empty()) s += ".";
        s += "NoneOf(" + Join(_noneOf, _componentNames) + ")";
    }
    return s.empty() ? "AllOf()" : s;
}

}  // namespace ecs
