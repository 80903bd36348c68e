#pragma once

// The screen of the idle world's own controls (its buttons are children of their own). The build sheet is
// IdleBuildUiView, the level display IdleLevelUiView.

#include "ui/modal/ModalStavoView.hpp"

namespace corvane {

class IdleUiView : public engine::Cloneable<IdleUiView, ModalStavoView> {
public:
    IdleUiView() = default;
    IdleUiView(const IdleUiView& other) : Cloneable(other) {}
};

}  // namespace corvane
