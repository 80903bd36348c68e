#pragma once

#include "ui/bottombar/BottomUiButton.hpp"

namespace Qor {

// The bottom bar's hint button until hints by rewarded video exist: a press is only logged.
class LevelHintView : public engine::Cloneable<LevelHintView, corvane::BottomUiButton> {
public:
    LevelHintView() = default;
    LevelHintView(const LevelHintView& other) : Cloneable(other) {}

    void Setup(corvane::Contexts& contexts) override;

private:
    void OnClick(corvane::UiBottomUiButton& button);
};

}  // namespace Qor
