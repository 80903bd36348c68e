#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.hpp"
#include "events/game/IQorAnyCanPlayBonusLevelListener.hpp"
#include "events/game/IQorAnyCanPlayBonusLevelRemovedListener.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {
class GameEntity;
class UiAnimation;
}  // namespace corvane

namespace Qor {

// A level button's notification: its attention animations are enabled while a bonus level can be played
// (`QorCanPlayBonusLevel` exists) and disabled otherwise. Nothing in the game sets that component, so the
// animations stay off.
class LevelButton : public engine::Cloneable<LevelButton, engine::Behaviour>,
                    public corvane::IQorAnyCanPlayBonusLevelListener,
                    public corvane::IQorAnyCanPlayBonusLevelRemovedListener {
public:
    std::vector<corvane::WidgetRef<corvane::UiAnimation>> _animations;

    LevelButton() = default;
    LevelButton(const LevelButton& other) : Cloneable(other), _animations(other._animations) {}

    void OnQorAnyCanPlayBonusLevel(corvane::GameEntity& entity, int32_t value) override;
    void OnQorAnyCanPlayBonusLevelRemoved(corvane::GameEntity& entity) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateAnimations();
    void ReleaseListener();

    corvane::GameEntity* _gameListener = nullptr;
};

}  // namespace Qor
