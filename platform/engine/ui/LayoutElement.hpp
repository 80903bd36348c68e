#pragma once

#include "engine/Behaviour.hpp"

namespace engine {

// Size wishes of one child of a layout group (negative = no wish), or ignoreLayout to stay out of it.
class LayoutElement final : public Cloneable<LayoutElement, Behaviour> {
public:
    static constexpr Kind kKind = Kind::LayoutElement;
    LayoutElement() { MarkKind(kKind); }

    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;
};

}  // namespace engine
