#pragma once

#include "idle/views/IdleWorldUiButton.hpp"

namespace corvane {

// The idle interface's way back to the board: a tap drops the selected area and the camera target, then
// asks the idle systems to close the world. Whatever plays on it when it shows stops after 5 s.
class IdleWorldCloseButton : public engine::Cloneable<IdleWorldCloseButton, IdleWorldUiButton> {
public:
    IdleWorldCloseButton() = default;
    IdleWorldCloseButton(const IdleWorldCloseButton& other) : Cloneable(other) {}

    void Tapped() override;

protected:
    bool PlaysOnShow() const override { return false; }
};

}  // namespace corvane
