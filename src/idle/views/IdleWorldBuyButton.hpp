#pragma once

#include "idle/views/IdleWorldUiButton.hpp"

namespace corvane {

// The idle interface's shortcut to building: a tap selects the first area of the first island (again, when
// it is already selected), which flies the camera there and opens its build sheet. It draws attention for
// 5 s each time it shows.
class IdleWorldBuyButton : public engine::Cloneable<IdleWorldBuyButton, IdleWorldUiButton> {
public:
    IdleWorldBuyButton() = default;
    IdleWorldBuyButton(const IdleWorldBuyButton& other) : Cloneable(other) {}

    void Tapped() override;

protected:
    bool PlaysOnShow() const override { return true; }
};

}  // namespace corvane
