/*
 * Shows the number of lives and, below it, the countdown or the full text. Awake registers the
 * view through a listener entity and fills both labels from the GameContext; afterwards OnAnyLife
 * counts the number to its new value and OnAnyLifeTimer rewrites the countdown. _currentValue is
 * the number on display, not the real stock, and is shared by the listener and the running count.
 * The listener entity is given back once, by whichever of OnDestroy and the destructor comes
 * first.
 */
#include "meta/lives/LifeUiView.hpp"

#include <cmath>
#include <cstdio>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Sprite.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/menus/MenuPrefabs.hpp"

namespace corvane {

namespace {

// Null when there are no contexts or no loaded texts; the callers then show the bare number or
// time.
const Localization* Texts(Contexts* contexts) {
    if (contexts == nullptr) return nullptr;
    AppContext& app = *contexts->app;
    return app.hasLocalization() ? app.localization().value.get() : nullptr;
}

}  // namespace

LifeUiView::~LifeUiView() { Release(); }

std::string LifeUiView::CountdownText(float seconds) {
    // Rounds up, so 00:00 appears only when the time is really over: 0.2 s shows 00:01, and 125.2
    // s becomes 126 and shows 02:06. Negative values are raised to 0 first.
    const auto total = static_cast<long long>(std::ceil(std::max(0.0f, seconds)));
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", (total / 60) % 60, total % 60);
    return text;
}

void LifeUiView::Awake() {
    // Has to be set before anything is shown, because the labels take their texts through it.
    _contexts = &Contexts::sharedInstance();
    _gameListener = ListenerContextExtension::CreateListenerEntity(*_contexts->game, this);
    _gameListener->AddAnyLifeListener(static_cast<IAnyLifeListener*>(this));
    _gameListener->AddAnyLifeTimerListener(static_cast<IAnyLifeTimerListener*>(this));
    GameContext& game = *_contexts->game;
    // Without a Life yet, _currentValue stays empty, and the first event shows its value without
    // counting.
    if (game.hasLife()) {
        _currentValue = game.life().Value;
        ShowLives(*_currentValue);
    }
    if (game.hasLifeTimer())
        ShowCountdown(game.lifeTimer().Value);
    else
        ShowFull();
}

void LifeUiView::OnDisable() {
    // Neither the count nor the heart's pulse may run on while the view is disabled.
    _tween.Kill();
    _scaleSequence.Kill();
}

void LifeUiView::OnDestroy() { Release(); }

void LifeUiView::Release() {
    if (_gameListener == nullptr) return;
    GameEntity* listener = _gameListener;
    // Cleared before the entity is destroyed, so that a repeated call finds nothing left to
    // release.
    _gameListener = nullptr;
    ListenerContextExtension::DestroyListenerEntity(*listener, this);
}

void LifeUiView::OnAnyLife(GameEntity&, int32_t value) {
    // Two counts at once would both write the label. The new one starts from the number on
    // display: a count from 2 to 4 stopped at 3 goes on from 3.
    _tween.Kill();
    // A display made before the lives were loaded has nothing to count from: it starts at the new value.
    if (!_currentValue) {
        _currentValue = value;
        ShowLives(value);
    } else {
        _tween = tween::Tweens::Virtual(static_cast<float>(*_currentValue), static_cast<float>(value), 1.0f,
                                        [this](float counted) {
                                            // The cast cuts the fraction off. Counting up from 2
                                            // to 4, the 3 appears halfway and the 4 at the very
                                            // end; counting down from 4 to 2, the 3 appears as
                                            // soon as the value drops below 4.
                                            const auto n = static_cast<int32_t>(counted);
                                            // The tween reports many values between two whole
                                            // numbers; the label is rewritten when the whole
                                            // number changes.
                                            if (n == *_currentValue) return;
                                            // The heart beats for a gained life, not for a spent
                                            // one.
                                            if (n > *_currentValue) {
                                                if (engine::Image* icon = Icon.Get(gameObject())) {
                                                    // A beat still running would pull at the same scale.
                                                    // Both steps aim at fixed sizes, so a heart stopped
                                                    // halfway still ends at 1.0.
                                                    _scaleSequence.Kill();
                                                    engine::Transform& heart = icon->transform();
                                                    _scaleSequence = tween::Tweens::NewSequence();
                                                    _scaleSequence.Append(tween::DOScale(heart, 1.1f, 0.2f))
                                                        .Append(tween::DOScale(heart, 1.0f, 0.1f));
                                                    _scaleSequence.SetLink(&gameObject());
                                                }
                                            }
                                            _currentValue = n;
                                            ShowLives(n);
                                        });
        // The callback captures this, so the count is tied to the object's life.
        _tween.SetLink(&gameObject());
    }
    // OnAnyLifeTimer shows a timer that exists, so the change back to the full text has to be made
    // here.
    if (!_contexts->game->hasLifeTimer()) ShowFull();
}

void LifeUiView::OnAnyLifeTimer(GameEntity&, float) {
    GameContext& game = *_contexts->game;
    // Reads the timer anew instead of using the passed value: it may have been removed since the
    // event was raised, and the full text must not be overwritten then.
    if (game.hasLifeTimer()) ShowCountdown(game.lifeTimer().Value);
}

void LifeUiView::ShowLives(int32_t value) {
    UiLabel* label = LifeLabel.Get(gameObject());
    if (label == nullptr) return;
    const Localization* texts = Texts(_contexts);
    label->Text(texts != nullptr ? texts->LifeAmount(std::to_string(value)) : std::to_string(value));
}

void LifeUiView::ShowFull() {
    UiLabel* label = TimerLabel.Get(gameObject());
    if (label == nullptr) return;
    // ShowCountdown switches this off, so it must be on again before the key is applied.
    label->IsLocalizable = true;
    label->LocalizeTextKey(Localization::KeyLifeStoreGetButtonTitleFull);
    label->Localize();
    label->UpdateState();
}

void LifeUiView::ShowCountdown(float seconds) {
    UiLabel* label = TimerLabel.Get(gameObject());
    if (label == nullptr) return;
    // The countdown is computed text and must not be replaced by the label's key. The switch is
    // made once, on the way from the full text, as this method runs at each timer change.
    if (label->IsLocalizable) {
        label->IsLocalizable = false;
        label->UpdateState();
    }
    const Localization* texts = Texts(_contexts);
    const std::string countdown = CountdownText(seconds);
    label->Text(texts != nullptr ? texts->LifeCooldown(countdown) : countdown);
}

LifeUiView& LifeUiView::Build(engine::GameObject& object) {
    // Filled while inactive, so that the view wakes with its references set.
    const bool active = object.activeSelf();
    // An inactive object holds back Awake, which reads the label references as soon as it runs.
    object.SetActive(false);
    engine::GameObject& heart = MenuPrefabs::UiChild(object, "LifeIcon", {90.0f, 90.0f}, {-70.0f, 20.0f});
    auto& image = heart.AddComponent<engine::Image>();
    image.SetSprite(engine::Resources::Load<engine::Sprite>("UiHeartIcon"));
    image.SetColor(engine::Color(0.92f, 0.25f, 0.3f, 1.0f));
    image.raycastTarget = false;
    engine::GameObject& amount = MenuPrefabs::UiChild(object, "LifeLabel", {120.0f, 90.0f}, {40.0f, 20.0f});
    UiLabel& lives = MenuPrefabs::Label(amount, "", 64.0f);
    lives.IsLocalizable = false;  // the number is computed text
    engine::GameObject& timer = MenuPrefabs::UiChild(object, "TimerLabel", {360.0f, 60.0f}, {0.0f, -50.0f});
    UiLabel& countdown = MenuPrefabs::Label(timer, Localization::KeyLifeStoreGetButtonTitleFull, 40.0f);
    auto& view = object.AddComponent<LifeUiView>();
    view.LifeLabel = &lives;
    view.TimerLabel = &countdown;
    view.Icon = &image;
    // Wakes the view if the object was active before; otherwise Awake waits until someone
    // activates it.
    object.SetActive(active);
    return view;
}

}  // namespace corvane
