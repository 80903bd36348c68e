#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace Qor {

// An animated object around the board. Each environment animates and removes itself its own way; fitting it
// to the board is shared.
class EnvironmentView : public engine::Behaviour {
public:
    virtual void AnimateEnvironment() = 0;
    virtual void DestroyEnvironment() = 0;
    // Scales the object to 0.03 x the length of the bounds' maximum corner and centres it on the bounds.
    virtual void UpdateLevelBounds(const engine::Bounds& bounds);
};

}  // namespace Qor
