/*
 * Each function wraps one component property in a getter and a setter, hands them to the matching
 * Tweens factory and marks the component as the tween's target. The lambdas hold a plain pointer
 * that does not keep the component alive, so the tween depends on SetTarget to tie it to the
 * component's lifetime. A new function here needs that last step too.
 */
#include "tween/UiTweens.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "tween/Tweens.hpp"

namespace tween {

using engine::Color;
using engine::Vector2;

Tween DOFade(engine::Graphic& graphic, float endAlpha, float duration) {
    engine::Graphic* target = &graphic;
    // ToAlpha needs the whole colour from the getter, since it writes back a full colour with only
    // the alpha changed.
    Tween tween = Tweens::ToAlpha([target] { return target->color(); }, [target](Color c) { target->SetColor(c); },
                                  endAlpha, duration);
    return tween.SetTarget(graphic);
}

Tween DOFade(engine::CanvasGroup& group, float endAlpha, float duration) {
    engine::CanvasGroup* target = &group;
    // A group's alpha is a plain float, so the float form of To is enough and no colour is
    // involved.
    Tween tween = Tweens::To([target] { return target->alpha(); }, [target](float a) { target->SetAlpha(a); }, endAlpha,
                             duration);
    return tween.SetTarget(group);
}

Tween DOFade(engine::SpriteRenderer& renderer, float endAlpha, float duration) {
    engine::SpriteRenderer* target = &renderer;
    // The renderer's colour is a public field, so the lambdas read and assign it directly.
    Tween tween = Tweens::ToAlpha([target] { return target->color; }, [target](Color c) { target->color = c; },
                                  endAlpha, duration);
    return tween.SetTarget(renderer);
}

Tween DOAnchorPos(engine::RectTransform& rect, Vector2 endValue, float duration) {
    engine::RectTransform* target = &rect;
    Tween tween = Tweens::To([target] { return target->anchoredPosition(); },
                             [target](Vector2 v) { target->SetAnchoredPosition(v); }, endValue, duration);
    return tween.SetTarget(rect);
}

Tween DOAnchorPosX(engine::RectTransform& rect, float endValue, float duration) {
    engine::RectTransform* target = &rect;
    // Axis 0 drives x alone, so this can run beside a DOAnchorPosY on the same rect with its own
    // duration.
    Tween tween = Tweens::ToAxis([target] { return target->anchoredPosition(); },
                                 [target](Vector2 v) { target->SetAnchoredPosition(v); }, 0, endValue, duration);
    return tween.SetTarget(rect);
}

Tween DOAnchorPosY(engine::RectTransform& rect, float endValue, float duration) {
    engine::RectTransform* target = &rect;
    Tween tween = Tweens::ToAxis([target] { return target->anchoredPosition(); },
                                 [target](Vector2 v) { target->SetAnchoredPosition(v); }, 1, endValue, duration);
    return tween.SetTarget(rect);
}

Tween DOFillAmount(engine::Image& image, float endValue, float duration) {
    engine::Image* target = &image;
    // The end value is passed on as given; no clamping to the 0 to 1 range happens here.
    Tween tween = Tweens::To([target] { return target->fillAmount(); }, [target](float v) { target->SetFillAmount(v); },
                             endValue, duration);
    return tween.SetTarget(image);
}

}  // namespace tween
