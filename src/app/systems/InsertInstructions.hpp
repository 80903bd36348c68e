#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ecs/ISystem.hpp"

namespace corvane {

class Systems;

// One addition or insertion of a system, recorded by the container the call was made on (its origin) and
// placed, now or at a later commit, in the container of its target type.
struct InsertInstructions {
    std::shared_ptr<ecs::ISystem> System;
    // The system's run-time type.
    std::type_index Type;
    // The type of the feature the system must end up in. When the caller named none, the record targets its
    // origin's run-time type, read when needed (inside a constructor the origin is not fully built yet).
    std::type_index TargetFeature;
    bool TargetsOrigin = false;
    // Types the system must follow, and types that must follow it.
    std::vector<std::type_index> After;
    std::vector<std::type_index> Before;
    // The container in which the record was made, and the one whose placement list holds it now (null while
    // unplaced). Both are cleared when that container is destroyed.
    Systems* OriginFeature = nullptr;
    Systems* CurrentFeature = nullptr;
    // The system as a container, when it is one (looked up once, when the record is made).
    Systems* Container = nullptr;

    std::type_index TargetType() const;
};

// The record's text in diagnostics (the dependency-recursion message): the system's printable name.
std::string ToString(const std::shared_ptr<InsertInstructions>& record);

}  // namespace corvane
