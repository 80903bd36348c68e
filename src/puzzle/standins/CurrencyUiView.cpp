/*
 * Deactivates its game object, either at once or after a linked delayed call, with no fade in
 * between.
 */
#include "puzzle/standins/CurrencyUiView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

void CurrencyUiView::Hide(float duration, float delay) {
    if (duration <= 0 && delay <= 0) {
        gameObject().SetActive(false);
        return;
    }
    engine::ObjectRef<engine::GameObject> object(&gameObject());
    // A delay of 0.2 and a duration of 0.3 hide it after 0.5 seconds.
    tween::Tweens::DelayedCall(delay + duration, [object] {
        if (engine::GameObject* counter = object.get()) counter->SetActive(false);
    }).SetLink(&gameObject());
}

}  // namespace corvane
