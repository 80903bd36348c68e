/*
 * Turns a level count into the bonus text, multiplying in 64 bits so large counts cannot overflow.
 */
#include "idle/views/IdleHollowUiView.hpp"

#include <string>

#include "engine/GameObject.hpp"

namespace corvane {

void IdleHollowUiView::SetBonusAmount(int32_t levels) {
    if (UiLabel* label = Label.Get(gameObject()))
        label->Text("All income +" + std::to_string(static_cast<int64_t>(levels) * PercentPerLevel) + "%");
}

}  // namespace corvane
