/*
 * Animates the emoji in one looping sequence. Awake records the resting position once, and each
 * OnEnable starts again from it, adding the turns and the jump to the sequence that StartSqueeze
 * returns.
 */
#include "ui/effects/SuccessEmojiView.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/TweenTypes.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

void SuccessEmojiView::Awake() {
    UiImage* image = _image.Get(gameObject());
    // Stays null without an image or a RectTransform; OnEnable then still shows the emoji but does
    // not animate it.
    _emojiTransform = image != nullptr ? dynamic_cast<engine::RectTransform*>(&image->transform()) : nullptr;
    if (_emojiTransform != nullptr) _initialEmojiPosition = _emojiTransform->anchoredPosition();
}

void SuccessEmojiView::OnEnable() {
    UiImage* image = ShowRandomEmoji();
    if (image == nullptr || _emojiTransform == nullptr) return;
    engine::RectTransform* rect = _emojiTransform;
    // A popup hidden in mid-jump leaves the emoji displaced and turned, so both are reset first.
    rect->SetAnchoredPosition(_initialEmojiPosition);
    rect->SetLocalRotation(engine::Quaternion::identity());

    tween::Sequence& sequence = StartSqueeze(*image);
    sequence.AppendInterval(_rotationDelay);
    const std::size_t turns = std::min(_jumpRotations.size(), _jumpRotationDurations.size());
    for (std::size_t i = 0; i < turns; ++i)
        sequence.Append(
            tween::DOLocalRotate(*rect, {0, 0, _jumpRotations[i]}, _jumpRotationDurations[i], tween::RotateMode::Fast));
    // Inserted at time 0, the jump runs alongside the squeeze. With the default curve it peaks 40
    // above the resting position at 0.3 s and is back at 0.6 s.
    sequence.Insert(0.0f, tween::Tweens::ToAxis([rect] { return rect->anchoredPosition(); },
                                                [rect](engine::Vector2 p) { rect->SetAnchoredPosition(p); }, 1,
                                                _initialEmojiPosition.y + _jumpHeight, _jumpDuration)
                              .SetEase(_jumpCurve));
    sequence.SetLoops(-1, tween::LoopType::Restart);
}

}  // namespace corvane
