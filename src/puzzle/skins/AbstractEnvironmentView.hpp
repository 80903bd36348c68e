#pragma once

#include "engine/Component.hpp"
#include "puzzle/skins/EnvironmentView.hpp"

namespace Qor {

// Scenery that stands still: it only follows the board's bounds.
class AbstractEnvironmentView : public engine::Cloneable<AbstractEnvironmentView, EnvironmentView> {
public:
    void AnimateEnvironment() override {}
    void DestroyEnvironment() override {}
};

}  // namespace Qor
