#pragma once

#include "model/types/FlyingParticleType.hpp"

namespace corvane {

// The flying-particle kinds this game knows.
class FlyingParticleTypeCollection {
public:
    static inline const FlyingParticleType Currency{"Currency"};
    static inline const FlyingParticleType Experience{"Experience"};
};

}  // namespace corvane
