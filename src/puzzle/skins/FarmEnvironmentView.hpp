#pragma once

#include "engine/Component.hpp"
#include "puzzle/skins/BubbleEnvironmentView.hpp"

namespace Qor {

// The farm: a new bubble stops the one still showing; a missing bubble shows nothing.
class FarmEnvironmentView : public engine::Cloneable<FarmEnvironmentView, BubbleEnvironmentView> {
protected:
    bool Strict() const override { return true; }
};

}  // namespace Qor
