#pragma once

#include "engine/Component.hpp"
#include "puzzle/skins/BubbleEnvironmentView.hpp"

namespace Qor {

// The polar scenery: a bubble still showing finishes beside the new one.
class PolarEnvironmentView : public engine::Cloneable<PolarEnvironmentView, BubbleEnvironmentView> {
protected:
    bool Strict() const override { return false; }
};

}  // namespace Qor
