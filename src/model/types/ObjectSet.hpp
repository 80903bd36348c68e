#pragma once

#include <unordered_set>

namespace corvane {

// A set of owners identified by their address alone (the blockers that keep a piece of interface hidden or
// shut). Members carry no meaning beyond being present; only the set's emptiness is read.
using ObjectSet = std::unordered_set<const void*>;

}  // namespace corvane
