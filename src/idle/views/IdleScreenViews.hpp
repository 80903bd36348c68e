#pragma once

// The three screens that open with the idle world: the world's own controls, the build sheet and the idle
// level display. For now each is an empty screen of its type at its catalog address, so that the world
// opens and closes them as it will with their content.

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

class IdleLevelUiView : public engine::Cloneable<IdleLevelUiView, ModalStavoView> {
public:
    IdleLevelUiView() = default;
    IdleLevelUiView(const IdleLevelUiView& other) : Cloneable(other) {}
};

}  // namespace corvane
