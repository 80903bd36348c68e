/*
 * Runs a looping sweep of a stripe object across its widget. Awake() settles which stripe to use,
 * StartAnimation() shows it and builds the sequence, and StopAnimation() kills the sequence and
 * hides it. The tweens hold a raw pointer to the stripe, so the sequence must not run on once the
 * stripe is gone.
 */
#include "ui/widgets/UiGlint.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

namespace {

// The root is skipped even if it bears the name. The first match decides: if its transform is not
// a RectTransform, the result is null.
engine::RectTransform* FindRect(engine::GameObject& root, const std::string& name) {
    if (name.empty()) return nullptr;
    for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true))
        if (&t->gameObject() != &root && t->gameObject().name() == name) return dynamic_cast<engine::RectTransform*>(t);
    return nullptr;
}

}  // namespace

// The stripe pointer stays null here, since it refers to an object of the template, not of the
// copy.
UiGlint::UiGlint(const UiGlint& other)
    : Cloneable(other),
      _startAnchor(other._startAnchor),
      _endAnchor(other._endAnchor),
      _stripeName(other._glintStripe != nullptr ? other._glintStripe->gameObject().name() : std::string()) {}

UiGlint::~UiGlint() = default;

void UiGlint::Awake() {
    // A copy finds its own stripe by the template's stripe name.
    if (_glintStripe == nullptr) _glintStripe = FindRect(gameObject(), _stripeName);
}

void UiGlint::StartAnimation() {
    if (_glintStripe == nullptr) return;
    engine::RectTransform& stripe = *_glintStripe;
    stripe.gameObject().SetActive(true);
    _sequence.Kill();
    const float width = stripe.rect().width;
    // Both anchors start at one point and move with the same end, time and ease, so they stay
    // together. With the default anchors and a width of 100, 0.25 s into the sweep (1.15 s into
    // the loop) the anchors are at (0.5, 0.5) and x is 0, halfway from -100 to 100.
    stripe.SetAnchors(_startAnchor, _startAnchor);
    stripe.SetAnchoredPosition({-width, 0.0f});
    engine::RectTransform* target = &stripe;
    _sequence = tween::Tweens::NewSequence();
    _sequence.AppendInterval(0.9f);
    _sequence.Append(tween::Tweens::To([target] { return target->anchorMin(); },
                                       [target](engine::Vector2 v) { target->SetAnchorMin(v); }, _endAnchor, 0.5f)
                         .SetEase(tween::Ease::Linear));
    _sequence.Join(tween::Tweens::To([target] { return target->anchorMax(); },
                                     [target](engine::Vector2 v) { target->SetAnchorMax(v); }, _endAnchor, 0.5f)
                       .SetEase(tween::Ease::Linear));
    _sequence.Join(tween::Tweens::ToAxis([target] { return target->anchoredPosition(); },
                                         [target](engine::Vector2 v) { target->SetAnchoredPosition(v); }, 0, width,
                                         0.5f)
                       .SetEase(tween::Ease::Linear));
    _sequence.SetLoops(-1, tween::LoopType::Restart);
    _sequence.SetLink(&stripe.gameObject());
}

void UiGlint::StopAnimation() {
    _sequence.Kill();
    if (_glintStripe != nullptr) _glintStripe->gameObject().SetActive(false);
}

void UiGlint::OnDestroy() { _sequence.Kill(); }

}  // namespace corvane
