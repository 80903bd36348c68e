#pragma once

#include <cstdint>

#include "ui/label/UiLabel.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

// The build sheet's last card once every decoration and island upgrade of the area is bought out: the
// income bonus they give ("All income +30%"), 5 % for each of their levels.
class IdleHollowUiView : public engine::Cloneable<IdleHollowUiView, StavoView> {
public:
    static constexpr int32_t PercentPerLevel = 5;

    IdleHollowUiView() = default;
    IdleHollowUiView(const IdleHollowUiView& other) : Cloneable(other), Label(other.Label) {}

    WidgetRef<UiLabel> Label;

    void SetBonusAmount(int32_t levels);
};

}  // namespace corvane
