/*
 * Moves the object in an endless straight loop with one tween, started in Awake and killed in
 * OnDestroy.
 */
#include "idle/views/IdleTrainView.hpp"

#include "engine/Transform.hpp"
#include "tween/Ease.hpp"
#include "tween/TransformTweens.hpp"

namespace corvane {

void IdleTrainView::Awake() {
    engine::Transform& t = transform();
    // A speed of (2, 0, 0) over 20 s puts the target 40 units along x; -1 repeats without end.
    _run = tween::DOLocalMove(t, t.localPosition() + _speed * _duration, _duration)
               .SetEase(tween::Ease::Linear)
               .SetLoops(-1, tween::LoopType::Restart)
               .SetLink(this);
}

void IdleTrainView::OnDestroy() {
    _run.Kill();
    StavoView::OnDestroy();
}

}  // namespace corvane
