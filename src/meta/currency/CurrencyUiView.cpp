/*
 * Shows the coin balance and animates each change to it. Awake registers a listener entity,
 * subscribes to the wallet and shows the starting balance. After that, OnBalanceChanged either
 * sets the text at once or runs a virtual tween that moves _currentValue towards the new balance,
 * pulsing the icon and fading the counter in. Enabling publishes the icon's position as the target
 * for flying coins, and disabling withdraws it and stops the tweens.
 */
#include "meta/currency/CurrencyUiView.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "meta/currency/CurrencyService.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/types/FlyingParticleTypeCollection.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/ICurrencyConfig.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "tween/UiTweens.hpp"
#include "engine/Resources.hpp"
#include "engine/world/Sprite.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/menus/MenuPrefabs.hpp"

namespace corvane {

namespace {

// Null without contexts or without a currency config. Duration and Delay then both give 0, so
// callers need no check of their own.
const ICurrencyConfig* Config(Contexts* contexts) {
    if (contexts == nullptr || !contexts->config->hasCurrencyConfig()) return nullptr;
    return contexts->config->currency();
}

float Duration(Contexts* contexts) {
    const ICurrencyConfig* config = Config(contexts);
    return config != nullptr ? config->FlyingMoneyDuration() : 0.0f;
}

float Delay(Contexts* contexts) {
    const ICurrencyConfig* config = Config(contexts);
    return config != nullptr ? config->FlyingMoneyDelay() : 0.0f;
}

}  // namespace

CurrencyUiView::~CurrencyUiView() { Unsubscribe(); }

// _currentValue stays empty when there is no wallet, and OnBalanceChanged takes that as having no
// number to count from.
void CurrencyUiView::Awake() {
    _contexts = &Contexts::sharedInstance();
    _gameListener = ListenerContextExtension::CreateListenerEntity(*_contexts->game, this);
    _wallet = BackendService::Instance().GetWallet();
    if (_wallet != nullptr) {
        _wallet->OnBalanceChanged().Subscribe(
            this, [this](const std::string& currency, int32_t value) { OnBalanceChanged(currency, value); });
        _currentValue = _wallet->GetBalance(CurrencyService::GoldCurrencyId);
        SetText(*_currentValue);
    }
    // Alpha 0 matches the initial _visible of false, so the first Visible(true) has a fade to run.
    if (engine::CanvasGroup* group = _canvasGroup.Get(gameObject())) group->SetAlpha(0.0f);
}

void CurrencyUiView::OnEnable() {
    // The listener is missing before Awake and after Unsubscribe, and there is then nothing to
    // hang the target on.
    if (_gameListener == nullptr) return;
    // The stored function captures this view and reads the icon when asked, so a counter that has
    // moved still gives its present place. OnDisable and Unsubscribe have to remove it before the
    // view goes.
    _gameListener->ReplaceTargetFlyingParticles(FlyingParticleTypeCollection::Currency,
                                                [this] { return GetPosition(); });
}

void CurrencyUiView::OnDisable() {
    if (_gameListener != nullptr && _gameListener->hasTargetFlyingParticles())
        _gameListener->RemoveTargetFlyingParticles();
    _tween.Kill();
    _fadeTween.Kill();
    _scaleSequence.Kill();
}

void CurrencyUiView::OnDestroy() { Unsubscribe(); }

// Reached from both OnDestroy and the destructor. Each pointer is nulled once handled, so the
// second call does nothing.
void CurrencyUiView::Unsubscribe() {
    if (_wallet != nullptr) {
        _wallet->OnBalanceChanged().UnsubscribeAll(this);
        _wallet = nullptr;
    }
    if (_gameListener != nullptr) {
        GameEntity* listener = _gameListener;
        // Cleared before the entity is touched, so that a call coming back into this view finds no
        // listener.
        _gameListener = nullptr;
        if (listener->hasTargetFlyingParticles()) listener->RemoveTargetFlyingParticles();
        ListenerContextExtension::DestroyListenerEntity(*listener, this);
    }
}

engine::Vector2 CurrencyUiView::GetPosition() {
    if (engine::Image* icon = _icon.Get(gameObject())) {
        const engine::Vector3 position = icon->transform().position();
        _position = {position.x, position.y};
    }
    return _position;
}

void CurrencyUiView::OnBalanceChanged(const std::string& currency, int32_t value) {
    if (currency != CurrencyService::GoldCurrencyId) return;
    // A hidden counter, or one without a number yet, jumps straight to the new balance, with no
    // count, pulse or fade.
    if (!gameObject().activeInHierarchy() || !_currentValue) {
        _currentValue = value;
        SetText(value);
        return;
    }
    // The new count starts from the number now shown, not from the old goal: if a count from 10 to
    // 15 has reached 12 when 20 arrives, it goes on from 12 to 20.
    _tween.Kill();
    float duration = Duration(_contexts);
    // A gain of exactly one coin counts faster. With a duration of 1.0 and a delay of 0.3 it takes
    // 1.0 - 2 * 0.3 = 0.4 seconds.
    if (value == *_currentValue + 1) duration -= 2.0f * Delay(_contexts);
    Visible(true);
    _tween = tween::Tweens::Virtual(static_cast<float>(*_currentValue), static_cast<float>(value), duration,
                                    [this](float counted) {
                                        // The cast drops the fraction: counting from 10 to 12, the
                                        // text stays at 10 until the tween reaches 11.0. Updates
                                        // within the same whole number are skipped below, so text
                                        // and pulse change only per coin.
                                        const auto n = static_cast<int32_t>(counted);
                                        if (n == *_currentValue) return;
                                        // Compared before _currentValue is overwritten. Counting
                                        // down gives no pulse.
                                        if (n > *_currentValue) Pulse();
                                        _currentValue = n;
                                        SetText(n);
                                    });
    _tween.OnComplete([this] { Visible(_stayVisibleAfterGain); }).SetLink(&gameObject());
}

void CurrencyUiView::Pulse() {
    engine::Image* icon = _icon.Get(gameObject());
    if (icon == nullptr) return;
    // Steps can come faster than the 0.3 seconds a pulse takes, and two sequences must not scale
    // the same icon.
    _scaleSequence.Kill();
    engine::Transform& target = icon->transform();
    _scaleSequence = tween::Tweens::NewSequence();
    _scaleSequence.Append(tween::DOScale(target, 1.1f, 0.2f)).Append(tween::DOScale(target, 1.0f, 0.1f));
    _scaleSequence.SetLink(&gameObject());
}

void CurrencyUiView::Visible(bool value) {
    // Asking again for the present state leaves a running fade alone instead of starting it over.
    if (value == _visible) return;
    if (!value) {
        Hide(0.3f, 0.5f);
        return;
    }
    // The fade-in is timed to end at duration minus two delays: with 1.0 and 0.3 it waits 0.1
    // seconds and fades for 0.3, ending at 0.4.
    Show(0.3f, Duration(_contexts) - 2.0f * Delay(_contexts) - 0.3f);
}

void CurrencyUiView::Show(float duration, float delay) {
    // Set before the group is looked up, so Visible() reports the requested state even without a
    // canvas group.
    _visible = true;
    engine::CanvasGroup* group = _canvasGroup.Get(gameObject());
    if (group == nullptr) return;
    _fadeTween.Kill();
    // Visible can ask for a negative delay. Without a config it is 0 - 0 - 0.3, which becomes 0
    // here.
    _fadeTween = tween::DOFade(*group, 1.0f, duration).SetDelay(std::max(0.0f, delay)).SetLink(&gameObject());
}

void CurrencyUiView::Hide(float duration, float delay) {
    _visible = false;
    engine::CanvasGroup* group = _canvasGroup.Get(gameObject());
    if (group == nullptr) return;
    _fadeTween.Kill();
    // With neither duration nor delay the counter disappears at once, without a tween.
    if (duration <= 0.0f && delay <= 0.0f) {
        group->SetAlpha(0.0f);
        return;
    }
    _fadeTween = tween::DOFade(*group, 0.0f, duration).SetDelay(delay).SetLink(&gameObject());
}

CurrencyUiView& CurrencyUiView::Build(engine::GameObject& object) {
    // Filled while inactive, so that the view wakes with its references set.
    const bool active = object.activeSelf();
    object.SetActive(false);
    auto& group = object.AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    engine::GameObject& icon = MenuPrefabs::UiChild(object, "CurrencyIcon", {72.0f, 72.0f}, {-70.0f, 0.0f});
    auto& image = icon.AddComponent<engine::Image>();
    image.SetSprite(engine::Resources::Load<engine::Sprite>("FlyingParticleCurrency"));
    image.raycastTarget = false;
    engine::GameObject& amount = MenuPrefabs::UiChild(object, "CurrencyAmount", {160.0f, 80.0f}, {50.0f, 0.0f});
    UiLabel& label = MenuPrefabs::Label(amount, "", 56.0f);
    label.IsLocalizable = false;  // the balance is computed text
    auto& view = object.AddComponent<CurrencyUiView>();
    view._moneyText = &label;
    view._icon = &image;
    view._canvasGroup = &group;
    object.SetActive(active);
    return view;
}

void CurrencyUiView::SetText(int32_t value) {
    if (UiLabel* label = _moneyText.Get(gameObject())) label->Text(std::to_string(value));
}

}  // namespace corvane
