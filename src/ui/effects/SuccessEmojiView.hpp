#pragma once

#include <vector>

#include "engine/Math.hpp"
#include "tween/AnimationCurve.hpp"
#include "ui/effects/EmojiViewBase.hpp"

namespace engine {
class RectTransform;
}

namespace corvane {

// The emoji of the level-complete popup: a random one that squeezes, waits, turns through its rotations
// while it jumps up along the jump curve, and starts over, for as long as it is shown.
class SuccessEmojiView : public engine::Cloneable<SuccessEmojiView, EmojiViewBase> {
public:
    // A hop: up to the height and back within the jump.
    engine::AnimationCurve _jumpCurve{engine::Keyframe(0, 0), engine::Keyframe(0.5f, 1), engine::Keyframe(1, 0)};
    float _jumpDuration = 0.6f;
    float _jumpHeight = 40.0f;
    float _rotationDelay = 0.1f;
    // Degrees about the view axis and the seconds to reach each; pairs beyond the shorter list are unused.
    std::vector<float> _jumpRotations;
    std::vector<float> _jumpRotationDurations;

    SuccessEmojiView() = default;
    SuccessEmojiView(const SuccessEmojiView& other)
        : Cloneable(other),
          _jumpCurve(other._jumpCurve),
          _jumpDuration(other._jumpDuration),
          _jumpHeight(other._jumpHeight),
          _rotationDelay(other._rotationDelay),
          _jumpRotations(other._jumpRotations),
          _jumpRotationDurations(other._jumpRotationDurations) {}

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::RectTransform* _emojiTransform = nullptr;
    engine::Vector2 _initialEmojiPosition;
};

}  // namespace corvane
