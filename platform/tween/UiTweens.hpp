#pragma once

#include "engine/Math.hpp"
#include "tween/Tween.hpp"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace tween {

// Tweens of UI and sprite properties. Each takes its start value when it starts and has the component as its
// target (Tweens::Kill(&component) ends them); a tween whose component is destroyed is killed without
// touching it.

// The colour's alpha of an image or a text (any graphic); the other channels are kept as they are then.
Tween DOFade(engine::Graphic& graphic, float endAlpha, float duration);
Tween DOFade(engine::CanvasGroup& group, float endAlpha, float duration);
Tween DOFade(engine::SpriteRenderer& renderer, float endAlpha, float duration);
// The pivot's offset from the anchors.
Tween DOAnchorPos(engine::RectTransform& rect, engine::Vector2 endValue, float duration);
Tween DOAnchorPosX(engine::RectTransform& rect, float endValue, float duration);
Tween DOAnchorPosY(engine::RectTransform& rect, float endValue, float duration);
// The shown share of a filled image (0 to 1).
Tween DOFillAmount(engine::Image& image, float endValue, float duration);

}  // namespace tween
