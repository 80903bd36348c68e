#pragma once

// Two of the screens that open with the idle world: the world's own controls (its buttons are children of
// their own) and the build sheet (an empty screen of its type at its catalog address for now). The level
// display is IdleLevelUiView.

#include "ui/modal/ModalStavoView.hpp"

namespace corvane {

class IdleUiView : public engine::Cloneable<IdleUiView, ModalStavoView> {
public:
    IdleUiView() = default;
    IdleUiView(const IdleUiView& other) : Cloneable(other) {}
};

class IdleBuildUiView : public engine::Cloneable<IdleBuildUiView, ModalStavoView> {
public:
    IdleBuildUiView() = default;
    IdleBuildUiView(const IdleBuildUiView& other) : Cloneable(other) {}
};

}  // namespace corvane
