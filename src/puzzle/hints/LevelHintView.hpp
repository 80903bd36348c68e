#pragma once

#include "level/hint/LevelHintView.hpp"

namespace Qor {

// The puzzle's hint button: enabled as the framework's, but a watched "level_hint" video buys the tutorial
// hand for the level for good (HintService) and starts that level again: a normal level by the play
// record's level (a repeat restarts that repeat), a bonus level by its bonus index. `LevelHint` stays
// untouched, so a hint can be bought again.
class LevelHintView : public engine::Cloneable<LevelHintView, corvane::LevelHintView> {
public:
    LevelHintView() = default;
    LevelHintView(const LevelHintView& other) : Cloneable(other) {}

protected:
    void Grant() override;
};

}  // namespace Qor
