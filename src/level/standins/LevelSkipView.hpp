#pragma once

#include "ui/bottombar/BottomUiButton.hpp"

namespace corvane {

// The bottom bar's skip button until skipping by rewarded video exists: a press is only logged.
class LevelSkipView : public engine::Cloneable<LevelSkipView, BottomUiButton> {
public:
    LevelSkipView() = default;
    LevelSkipView(const LevelSkipView& other) : Cloneable(other) {}

    void Setup(Contexts& contexts) override;

private:
    void OnClick(UiBottomUiButton& button);
};

}  // namespace corvane
