#pragma once

#include "engine/world/TextMesh.hpp"
#include "events/game/IAnyCompletedLevelsListener.hpp"
#include "idle/views/IdleIslandUnlockView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

// The sign of an island that opens with completed puzzle levels: reads how far the player is, counting
// the level in play ("8/12 levels" with 7 of 12 completed, never past the target).
class IdleIslandLevelUnlockView : public engine::Cloneable<IdleIslandLevelUnlockView, IdleIslandUnlockView>,
                                  public IAnyCompletedLevelsListener {
public:
    IdleIslandLevelUnlockView() = default;
    IdleIslandLevelUnlockView(const IdleIslandLevelUnlockView& other)
        : Cloneable(other), _levelRequirementsText(other._levelRequirementsText) {}

    WidgetRef<engine::TextMesh> _levelRequirementsText;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnyCompletedLevels(GameEntity& entity, int32_t value) override;

protected:
    void OnDestroy() override;

private:
    bool _listening = false;
};

}  // namespace corvane
