#pragma once

#include "level/rewarded/RewardedBottomUiButton.hpp"

namespace corvane {

// The bottom bar's skip button: a watched "level_skip" video passes the level on the board. The play record
// is marked skipped, the level gets three stars (a bonus level under its bonus index; a challenge board gets
// none), the play ends with "skip" and the level completes as a won one does. Usable while the level is not
// failed, also while a hint is active.
class LevelSkipView : public engine::Cloneable<LevelSkipView, RewardedBottomUiButton> {
public:
    static constexpr const char* Placement = "level_skip";
    static constexpr int SkipStars = 3;

    LevelSkipView() = default;
    LevelSkipView(const LevelSkipView& other) : Cloneable(other) {}

    void SkipLevel();

protected:
    bool CanUse() const override;
    void OnPressed() override { SkipLevel(); }
    void Grant() override;
};

}  // namespace corvane
