#pragma once

#include "events/game/IIdleIslandUnlockedListener.hpp"
#include "tween/Tween.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane {

// The sign at an island's far end that stands for the next island while it is locked. When that island
// opens the sign plays its show once (the camera flies to it, it grows, confetti, sound, haptics) and is
// gone for good: the island then carries IdleIslandUnlockSeen, which the save keeps.
class IdleIslandUnlockView : public engine::Cloneable<IdleIslandUnlockView, StavoView>,
                             public IIdleIslandUnlockedListener {
public:
    static constexpr float ShowPauseSeconds = 1.0f;

    IdleIslandUnlockView() = default;
    IdleIslandUnlockView(const IdleIslandUnlockView& other) : Cloneable(other) {}

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnIdleIslandUnlocked(GameEntity& entity) override;

    bool showPlaying() const { return _unlockAnimation.IsActive(); }
    bool linked() const { return _linked; }

protected:
    void OnDestroy() override;

private:
    void UnlockAnimation();

    tween::Sequence _unlockAnimation;
    bool _linked = false;
};

}  // namespace corvane
