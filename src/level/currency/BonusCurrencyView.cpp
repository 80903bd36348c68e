/*
 * Shows the level-end coins and pays them into the game context. Setup opens a showing and
 * computes its amounts, ShowAnimation reveals the offer, and a press on the button asks for a
 * video whose answer can lead to GetBonusCurrency. That path and Close both end in Pay, and
 * _claimed lets just one of them through. _setUp marks an open showing, while _showing numbers the
 * showings so that late answers can be dropped. Setup has to run before ShowAnimation, which reads
 * the offer flag it sets.
 */
#include "level/currency/BonusCurrencyView.hpp"

#include <string>

#include "ads/AdRequests.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/Resources.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Sprite.hpp"
#include "level/LevelService.hpp"
#include "meta/currency/CurrencyService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "services/ads/AdCallParameters.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/ILevelCurrencyConfig.hpp"
#include "services/extensions/IntExtensions.hpp"
#include "services/wallet/CurrencyTrackingExtension.hpp"
#include "services/wallet/GameContextCurrencyExtensions.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "tween/UiTweens.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/widgets/UiButton.hpp"

namespace corvane {

namespace {

// This helper and the two below accept null, so a widget reference that resolves to nothing just
// leaves that widget out.
void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject().SetActive(active);
}

void SetText(UiLabel* label, const std::string& text) {
    if (label != nullptr) label->Text(text);
}

void SetInteractable(UiButton* button, bool value) {
    if (button == nullptr) return;
    button->IsInteractable = value;
    button->UpdateState();
}

// Gives 0 when there is no wallet, so the log line and the report in Pay still go out.
int32_t Balance() {
    IBackendWallet* wallet = BackendService::Instance().GetWallet();
    return wallet != nullptr ? wallet->GetBalance(CurrencyService::GoldCurrencyId) : 0;
}

// Falls back to plain text, such as "x3" for 3, while no localization is available.
std::string MultiplierText(Contexts& contexts, int32_t multiplier) {
    AppContext& app = *contexts.app;
    if (!app.hasLocalization() || !app.localization().value) return "x" + std::to_string(multiplier);
    return app.localization().value->CurrencyMultiplier(std::to_string(multiplier));
}

}  // namespace

void BonusCurrencyView::Awake() {
    if (UiButton* button = _bonusButton.Get(gameObject())) {
        button->AddClickListener(this, &BonusCurrencyView::GetBonusRewardedCurrency);
        // Remembers that the listener was really added, so OnDestroy removes it only in that case.
        _listening = true;
    }
}

void BonusCurrencyView::OnDestroy() {
    _multiplierTween.Kill();
    _revealFade.Kill();
    _revealPunch.Kill();
    if (!_listening) return;
    if (UiButton* button = _bonusButton.Get(gameObject()))
        button->RemoveClickListener(this, &BonusCurrencyView::GetBonusRewardedCurrency);
    _listening = false;
}

// Starts a new showing, possibly on a block that was used before, so the per-showing state is
// reset before the early return for a failed level.
void BonusCurrencyView::Setup(Contexts& contexts) {
    _contexts = &contexts;
    _claimed = false;
    _setUp = true;
    _awaitingVideo = false;
    // From here on, an answer to a video of an earlier showing carries an old number and is
    // ignored.
    ++_showing;
    GameContext& game = *contexts.game;
    engine::CanvasGroup* offer = _bonusCurrencyParent.Get(gameObject());
    // Hidden even on an offer level, until ShowAnimation reveals it.
    SetActive(offer, false);
    // _setUp stays true here and the amount is 0, so Close still goes through Pay, with 0 coins.
    if (game.isLevelFailed()) {
        SetActive(_label.Get(gameObject()), false);
        _showBonusParent = false;
        _currency = 0;
        return;
    }
    SetActive(_label.Get(gameObject()), true);
    ConfigContext& config = *contexts.config;
    const ILevelCurrencyConfig* settings = config.hasLevelCurrencyConfig() ? config.levelCurrency() : nullptr;
    _multiplier = settings != nullptr ? settings->CurrencyMultiplier() : 1;
    // An offer needs both the settings and a completed-level count. The start is passed one lower
    // than configured: a setting of 5 goes in as 4, next to the number of completed levels.
    _showBonusParent = settings != nullptr && game.hasCompletedLevels() &&
                       IntExtensions::IsInIntervalSequence(LevelService::CompletedLevels(),
                                                           settings->CurrencyMultiplierLevelStart() - 1,
                                                           settings->CurrencyMultiplierLevelInterval());
    // Without a drawn amount the block offers nothing, never a pooled block's amount of an earlier showing.
    _currency = game.hasLevelEndCurrency() ? game.levelEndCurrency().Value : 0;
    UiButton* button = _bonusButton.Get(gameObject());
    SetActive(button, true);
    SetInteractable(button, true);
    SetText(_bonusCurrency.Get(gameObject()), "+" + std::to_string(_currency));
    SetText(_multiplierLabel.Get(gameObject()), MultiplierText(contexts, _multiplier));
    // The same product that GetBonusCurrency pays: with 20 coins and a multiplier of 3 the line
    // reads "+20" and the button "60".
    SetText(_bonusCurrencyWithRewarded.Get(gameObject()), std::to_string(_currency * _multiplier));
}

void BonusCurrencyView::ShowAnimation() {
    if (!_showBonusParent) return;
    engine::CanvasGroup* offer = _bonusCurrencyParent.Get(gameObject());
    if (offer == nullptr) return;
    offer->gameObject().SetActive(true);
    offer->SetAlpha(0.0f);
    // Stops the tweens of an earlier reveal, so that a repeated call does not leave two of them
    // driving the same block.
    _revealFade.Kill();
    _revealPunch.Kill();
    _revealFade = tween::DOFade(*offer, 1.0f, 0.2f).SetLink(&gameObject());
    _revealPunch = tween::DOPunchScale(offer->transform(), {0.1f, 0.1f, 0.0f}, 0.5f, 7, 1.0f).SetLink(&gameObject());
}

engine::CanvasGroup* BonusCurrencyView::Group() const { return CanvasGroup.Get(gameObject()); }

// Null covers each reason the offer cannot be pressed. A running video is among them because the
// press handler clears IsInteractable until the answer arrives.
UiButton* BonusCurrencyView::OfferButton() const {
    if (!_showBonusParent || _claimed) return nullptr;
    UiButton* button = _bonusButton.Get(gameObject());
    if (button == nullptr || !button->isActiveAndEnabled() || !button->IsInteractable) return nullptr;
    return button;
}

// Pulses the multiplier label for as long as the block is enabled. One loop grows it to 1.1 and
// brings it back to 1.0, half a second each, so the restart shows no jump.
void BonusCurrencyView::OnEnable() {
    UiLabel* label = _multiplierLabel.Get(gameObject());
    if (label == nullptr) return;
    _multiplierTween.Kill();
    engine::Transform& pulsed = label->transform();
    _multiplierTween = tween::Tweens::NewSequence();
    _multiplierTween.Append(tween::DOScale(pulsed, 1.1f, 0.5f)).Append(tween::DOScale(pulsed, 1.0f, 0.5f));
    _multiplierTween.SetLoops(-1, tween::LoopType::Restart).SetLink(&gameObject());
}

// OnDisable calls this too, so a block that is hidden without an explicit close still pays its
// base amount. A second call finds _setUp cleared and pays nothing.
void BonusCurrencyView::Close() {
    if (_setUp && !_claimed) {
        // Set before Pay, so anything the payment triggers already finds this showing claimed.
        _claimed = true;
        Pay(_currency, false);
    }
    _setUp = false;
}

void BonusCurrencyView::OnDisable() {
    Close();
    _multiplierTween.Kill();
    // A stopped pulse can leave the label at any scale between 1.0 and 1.1, so it is put back to
    // full size.
    if (UiLabel* label = _multiplierLabel.Get(gameObject())) label->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void BonusCurrencyView::GetBonusRewardedCurrency(UiButtonBase&) {
    UiButton* button = _bonusButton.Get(gameObject());
    // Keeps a second press from asking for another video while this one is pending.
    SetInteractable(button, false);
    _awaitingVideo = true;
    // The answer may come after the view is gone or reused. The reference then yields null or the
    // showing number differs, and the callback leaves without touching anything.
    engine::ObjectRef<BonusCurrencyView> self(this);
    const int showing = _showing;
    AdRequests::Rewarded(AdCallParameters("level", "bonus_currency_level_complete"), [self, showing](bool earned) {
        BonusCurrencyView* view = self.get();
        if (view == nullptr || view->_showing != showing) return;
        view->_awaitingVideo = false;
        if (earned) view->GetBonusCurrency();
        // Done after either answer: an unearned video can be tried again, and after a payment the
        // button is already hidden.
        SetInteractable(view->_bonusButton.Get(view->gameObject()), true);
    });
}

void BonusCurrencyView::GetBonusCurrency() {
    // A showing pays once: a reward that arrives after the block closed (and paid the base) adds nothing.
    if (!_setUp || _claimed) return;
    _claimed = true;
    SetActive(_bonusButton.Get(gameObject()), false);
    // Replaces the base amount instead of adding to it: 20 coins with a multiplier of 3 pay 60 in
    // total, since _claimed now keeps Close from paying the 20.
    Pay(_multiplier * _currency, true);
}

// Collects the amount, then logs and tracks it. Only a claim from an existing button passes a
// screen position for the coins; a close, or a missing button, collects without one.
void BonusCurrencyView::Pay(int32_t amount, bool fromButton) {
    // Both callers require _setUp, and Setup stores the contexts before setting it, so the shared
    // instance is just a fallback.
    Contexts& contexts = _contexts != nullptr ? *_contexts : Contexts::sharedInstance();
    GameContext& game = *contexts.game;
    UiButton* button = _bonusButton.Get(gameObject());
    if (fromButton && button != nullptr) {
        const engine::Vector3 at = button->transform().position();
        GameContextCurrencyExtensions::CollectCurrencyAt(game, CurrencyService::GoldCurrencyId,
                                                         engine::Vector2(at.x, at.y), amount);
    } else {
        GameContextCurrencyExtensions::CollectCurrency(game, CurrencyService::GoldCurrencyId, amount);
    }
    // Read after the collecting call, so the log and the report show the balance as it stands at
    // that point.
    const int32_t balance = Balance();
    engine::Console::Log("Corvane: coins +" + std::to_string(amount) + ", balance " + std::to_string(balance));
    if (Tracking::Instance != nullptr) {
        // Without a current level the report carries "lvl_0".
        const int32_t level = game.hasCurrentLevel() ? LevelService::CurrentLevel() : 0;
        CurrencyTrackingExtension::TrackCurrencyReceived(*Tracking::Instance, "level_end", amount, balance,
                                                         "lvl_" + std::to_string(level));
    }
}

BonusCurrencyView& BonusCurrencyView::Build(engine::GameObject& object) {
    // Filled while inactive, so that the view wakes with its references set.
    const bool active = object.activeSelf();
    object.SetActive(false);
    auto& group = object.AddComponent<engine::CanvasGroup>();

    engine::GameObject& line = MenuPrefabs::UiChild(object, "Label", {300.0f, 70.0f}, {0.0f, 40.0f});
    engine::GameObject& coin = MenuPrefabs::UiChild(line, "Coin", {64.0f, 64.0f}, {-70.0f, 0.0f});
    auto& coinImage = coin.AddComponent<engine::Image>();
    coinImage.SetSprite(engine::Resources::Load<engine::Sprite>("FlyingParticleCurrency"));
    coinImage.raycastTarget = false;
    // A fully transparent image that takes no clicks. It gives the line a component for _label to
    // refer to, through which Setup shows or hides the coin and the amount together.
    auto& lineImage = line.AddComponent<engine::Image>();
    lineImage.SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    lineImage.raycastTarget = false;
    engine::GameObject& amount = MenuPrefabs::UiChild(line, "BonusCurrency", {180.0f, 70.0f}, {50.0f, 0.0f});
    UiLabel& amountLabel = MenuPrefabs::Label(amount, "", 56.0f);
    amountLabel.IsLocalizable = false;  // the amount is computed text

    engine::GameObject& offer = MenuPrefabs::UiChild(object, "BonusCurrencyParent", {420.0f, 90.0f}, {0.0f, -40.0f});
    auto& offerGroup = offer.AddComponent<engine::CanvasGroup>();
    UiButton& button =
        MenuPrefabs::TextButton(offer, "BonusButton", "", {240.0f, 90.0f}, {-60.0f, 0.0f}, UiButtonStyle::Accent2);
    UiLabel* withRewarded = button.Label.Get(button.gameObject());
    if (withRewarded != nullptr) withRewarded->IsLocalizable = false;
    engine::GameObject& multiplier = MenuPrefabs::UiChild(offer, "Multiplier", {130.0f, 80.0f}, {150.0f, 0.0f});
    UiLabel& multiplierLabel = MenuPrefabs::Label(multiplier, "", 56.0f);
    multiplierLabel.IsLocalizable = false;
    offer.SetActive(false);

    auto& view = object.AddComponent<BonusCurrencyView>();
    view._label = &lineImage;
    view._bonusCurrency = &amountLabel;
    view._bonusButton = &button;
    view._bonusCurrencyWithRewarded = withRewarded;
    view._multiplierLabel = &multiplierLabel;
    view._bonusCurrencyParent = &offerGroup;
    view.CanvasGroup = &group;
    // Puts back the state the caller had. If the object was active, the view is enabled only now,
    // when Awake can find its button.
    object.SetActive(active);
    return view;
}

}  // namespace corvane
