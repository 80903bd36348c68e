#pragma once

#include "events/game/IAnyLevelHintListener.hpp"
#include "events/game/IAnyLevelHintRemovedListener.hpp"
#include "level/rewarded/RewardedBottomUiButton.hpp"

namespace corvane {

// The bottom bar's button for the framework's level hint: a watched "level_hint" video marks the play
// record, ends the play with "hint", makes the hint active for the level (`LevelHint`, kept until the level
// is completed), reports "level_hint" and starts the level again. Usable while the level is not failed and
// no hint is active.
class LevelHintView : public engine::Cloneable<LevelHintView, RewardedBottomUiButton>,
                      public IAnyLevelHintListener,
                      public IAnyLevelHintRemovedListener {
public:
    static constexpr const char* Placement = "level_hint";

    LevelHintView() = default;
    LevelHintView(const LevelHintView& other) : Cloneable(other) {}

    void ActivateHint() { ShowVideo(Placement); }

    void OnAnyLevelHint(GameEntity& entity, int32_t value) override;
    void OnAnyLevelHintRemoved(GameEntity& entity) override;

    // The hint listeners of a hint button (shared with the puzzle's hint button).
    static void AddHintListeners(GameEntity& listener, IAnyLevelHintListener* added,
                                 IAnyLevelHintRemovedListener* removed);
    static void RemoveHintListeners(GameEntity& listener, IAnyLevelHintListener* added,
                                    IAnyLevelHintRemovedListener* removed);

protected:
    bool CanUse() const override;
    void OnPressed() override { ActivateHint(); }
    void Grant() override;
    void AddListeners(GameEntity& listener) override { AddHintListeners(listener, this, this); }
    void RemoveListeners(GameEntity& listener) override { RemoveHintListeners(listener, this, this); }
};

}  // namespace corvane
