/*
 * Restarts the level on a button click, listening only between OnEnable and OnDisable; _pending
 * blocks further presses while a retry is under way.
 */
#include "puzzle/hud/RestartButton.hpp"

#include "engine/Object.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/popups/LevelRetry.hpp"
#include "ui/widgets/UiButtonBase.hpp"

namespace Qor {

RestartButton::~RestartButton() = default;

// The assigned reference wins; the component on this object is the fallback. Adding and removing
// the listener both go through this lookup, so they must find the same button.
corvane::UiButtonBase* RestartButton::ButtonOf() const {
    if (corvane::UiButtonBase* button = Button.Get(gameObject())) return button;
    return GetComponent<corvane::UiButtonBase>();
}

void RestartButton::OnEnable() {
    if (corvane::UiButtonBase* button = ButtonOf()) button->AddClickListener(this, &RestartButton::Restart);
}

void RestartButton::OnDisable() {
    if (corvane::UiButtonBase* button = ButtonOf()) button->RemoveClickListener(this, &RestartButton::Restart);
}

void RestartButton::Restart(corvane::UiButtonBase&) {
    if (_pending) return;
    corvane::Contexts& contexts = corvane::Contexts::sharedInstance();
    if (corvane::LevelRetry::IsBonusLevel(contexts)) {
        // A bonus level starts again at once: no count, no report, no ad.
        corvane::LevelRetry::StartBonusLevelAgain(contexts);
        return;
    }
    // The callback may outlive this component, so it holds a checked reference instead of the raw
    // pointer. The level starts even if the button is gone.
    engine::ObjectRef<RestartButton> self(this);
    _pending = corvane::LevelRetry::Retry(contexts, [self] {
        if (RestartButton* button = self.get()) button->_pending = false;
        corvane::LevelService::StartCurrentLevel();
    });
}

}  // namespace Qor
