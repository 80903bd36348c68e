#pragma once

#include "model/types/Enumeration.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace corvane {

// The kind of a flight of reward particles (coins, experience). Launch requests and their targets meet
// by kind: two kinds are equal when they are of this class and carry the same name.
class FlyingParticleType : public Enumeration {
public:
    // The empty kind, matching no target; pooled components start from it before their fields are set.
    FlyingParticleType() : Enumeration(std::string()) {}
    explicit FlyingParticleType(std::string name) : Enumeration(std::move(name)) {}
};

}  // namespace corvane

template <>
struct std::hash<corvane::FlyingParticleType> {
    std::size_t operator()(const corvane::FlyingParticleType& type) const noexcept {
        return std::hash<std::string>{}(type.enumName);
    }
};
