/*
 * Turns clicks into retries, one at a time: listening follows enable and disable, and `_pending`
 * blocks further clicks until the interstitial's callback clears it.
 */
#include "puzzle/popups/RestartButton.hpp"

#include "engine/Object.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "puzzle/popups/LevelRetry.hpp"
#include "ui/widgets/UiButtonBase.hpp"

namespace corvane {

UiButtonBase* RestartButton::ButtonOf() const {
    if (UiButtonBase* button = Button.Get(gameObject())) return button;
    return GetComponent<UiButtonBase>();
}

void RestartButton::OnEnable() {
    if (UiButtonBase* button = ButtonOf()) button->AddClickListener(this, &RestartButton::Restart);
}

void RestartButton::OnDisable() {
    if (UiButtonBase* button = ButtonOf()) button->RemoveClickListener(this, &RestartButton::Restart);
}

void RestartButton::Restart(UiButtonBase&) {
    if (_pending) return;
    // The component may be gone when the callback runs, so it is reached through a checked
    // reference; the current level starts again either way.
    engine::ObjectRef<RestartButton> self(this);
    _pending = LevelRetry::Retry(Contexts::sharedInstance(), [self] {
        if (RestartButton* button = self.get()) {
            button->_pending = false;
            if (button->OnInterstitialComplete) button->OnInterstitialComplete();
        }
        LevelService::StartCurrentLevel();
    });
}

}  // namespace corvane
