/*
 * Takes one chest from closed, through the opening, to its reward, on a view that is set up again
 * for later showings. A tap and an earned rewarded video end in the same stored click action;
 * opening the chest and filling in the reward are separate calls made from outside. Widgets are
 * looked up at each use, and a missing one only skips its own part. The tweens are kept as members
 * so that a new showing or the view's destruction can stop them.
 */
#include "meta/chests/ChestContentView.hpp"

#include <string>
#include <utility>

#include "ads/AdRequests.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "meta/chests/CoinRewardView.hpp"
#include "meta/chests/SkinRewardView.hpp"
#include "meta/currency/CurrencyService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "services/ads/AdCallParameters.hpp"
#include "services/backend/BackendService.hpp"
#include "services/wallet/CurrencyTrackingExtension.hpp"
#include "services/wallet/GameContextCurrencyExtensions.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "tween/UiTweens.hpp"
#include "ui/widgets/UiButton.hpp"

namespace corvane {

namespace {

void SetInteractable(UiButton* button, bool value) {
    if (button == nullptr) return;
    button->IsInteractable = value;
    button->UpdateState();
}

}  // namespace

// The flare's turn loops without end, so it stops only when something kills it.
void ChestContentView::KillTweens() {
    _flareLoop.Kill();
    _flareFade.Kill();
    _openTween.Kill();
}

void ChestContentView::OnDestroy() { KillTweens(); }

// Running tweens must stop first, or they would go on writing over the scale, position and
// rotation reset here. The click action is left as it was; the caller replaces or clears it.
void ChestContentView::Setup(int32_t index) {
    KillTweens();
    // A video requested at showing 3 finds 4 here when it answers late, and its callback returns
    // without touching the view.
    ++_showing;
    _chestIndex = index;
    if (engine::RectTransform* inside = Inside.Get(gameObject())) {
        inside->SetLocalScale(engine::Vector3::zero());
        inside->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (engine::Image* flare = Flare.Get(gameObject())) {
        // The flare is decoration and must not catch taps meant for the chest.
        flare->raycastTarget = false;
        flare->transform().SetLocalRotation(engine::Quaternion::identity());
        flare->gameObject().SetActive(false);
    }
    if (SkinRewardView* skin = SkinReward.Get(gameObject())) skin->SetActive(false);
    if (CoinRewardView* coins = CoinReward.Get(gameObject())) coins->SetActive(false);
    if (UiButton* button = RewardedButton.Get(gameObject())) {
        button->gameObject().SetActive(false);
        // Setup can run again on the same view; without the removal, listeners would pile up and
        // one press would request several videos.
        button->RemoveAllClickListeners();
        button->AddClickListener(this, &ChestContentView::TriggerRewardedOpen);
        SetInteractable(button, true);
    }
    _isClickable = true;
    _isOpen = false;
}

// Holds a single action: a second call replaces the first.
void ChestContentView::AddClickListener(std::function<void()> onClick) { _onClick = std::move(onClick); }

void ChestContentView::RemoveAllListeners() { _onClick = nullptr; }

void ChestContentView::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (_isClickable && _onClick) _onClick();
}

void ChestContentView::TriggerRewardedOpen(UiButtonBase& /*button*/) {
    // Disabled until the video answers, so that a second press can't request another one
    // meanwhile.
    SetInteractable(RewardedButton.Get(gameObject()), false);
    engine::ObjectRef<ChestContentView> self(this);
    const int showing = _showing;
    AdRequests::Rewarded(AdCallParameters("skin", "chest_open"), [self, showing](bool earned) {
        ChestContentView* view = self.get();
        if (view == nullptr || view->_showing != showing) return;
        // A copy: the action clears itself when the chest opens.
        if (earned && !view->_isOpen && view->_onClick) {
            std::function<void()> open = view->_onClick;
            open();
        }
        // Runs without a reward too, so that the player can try again after a failed or abandoned
        // video.
        SetInteractable(view->RewardedButton.Get(view->gameObject()), true);
    });
}

void ChestContentView::EnableRewarded() {
    if (UiButton* button = RewardedButton.Get(gameObject())) button->gameObject().SetActive(!_isOpen);
    // Blocks taps only: the click action stays stored, since the rewarded video still needs it.
    _isClickable = false;
}

void ChestContentView::Open() {
    // Set before the early return, so the chest counts as open even without a reward rectangle.
    _isOpen = true;
    _openTween.Kill();
    engine::RectTransform* inside = Inside.Get(gameObject());
    if (inside == nullptr) return;
    _openTween = tween::Tweens::NewSequence();
    // The reward grows from 0.2 s to 0.7 s, while it hops up 80 units by 0.4 s and is back down at
    // 0.6 s.
    _openTween.Insert(0.2f, tween::DOScale(*inside, 1.0f, 0.5f))
        .Insert(0.2f, tween::DOAnchorPosY(*inside, 80.0f, 0.2f).SetEase(tween::Ease::OutQuad))
        .Insert(0.4f, tween::DOAnchorPosY(*inside, 0.0f, 0.2f).SetEase(tween::Ease::InQuad));
    _openTween.SetLink(&gameObject());
}

void ChestContentView::SetSkinReward(engine::Sprite* sprite) {
    if (engine::Image* flare = Flare.Get(gameObject())) {
        flare->gameObject().SetActive(true);
        engine::Color color = flare->color();
        // Starts transparent, so the flare stays unseen through the 0.2 s delay and is fully
        // visible at 0.5 s.
        color.a = 0.0f;
        flare->SetColor(color);
        _flareFade.Kill();
        _flareLoop.Kill();
        _flareFade = tween::DOFade(*flare, 1.0f, 0.3f).SetDelay(0.2f).SetLink(&gameObject());
        // One full turn takes 5 s, or 72 degrees a second. Linear easing keeps the speed even
        // where the loop restarts, and the rotate mode is needed because 360 degrees is the same
        // orientation as 0.
        _flareLoop =
            tween::DOLocalRotate(flare->transform(), {0.0f, 0.0f, 360.0f}, 5.0f, tween::RotateMode::FastBeyond360)
                .SetEase(tween::Ease::Linear)
                .SetLoops(-1, tween::LoopType::Restart)
                .SetLink(&gameObject());
    }
    if (SkinRewardView* skin = SkinReward.Get(gameObject())) {
        skin->SetActive(true);
        skin->SetIcon(sprite);
    }
}

// Each call collects and reports the coins again, so call it once per opening.
void ChestContentView::SetCoins(int32_t coins) {
    if (CoinRewardView* reward = CoinReward.Get(gameObject())) {
        reward->SetActive(true);
        reward->SetCoins(coins);
    }
    GameContext& game = *Contexts::sharedInstance().game;
    const engine::Vector3 at = transform().position();
    GameContextCurrencyExtensions::CollectCurrencyAt(game, CurrencyService::GoldCurrencyId, engine::Vector2(at.x, at.y),
                                                     coins);
    IBackendWallet* wallet = BackendService::Instance().GetWallet();
    // Read after the collect call; without a wallet, the log and the report carry 0.
    const int32_t balance = wallet != nullptr ? wallet->GetBalance(CurrencyService::GoldCurrencyId) : 0;
    engine::Console::Log("Corvane: coins +" + std::to_string(coins) + ", balance " + std::to_string(balance));
    // Tracking is optional. The reported chest number counts from one: index 0 becomes "chest_1".
    if (Tracking::Instance != nullptr)
        CurrencyTrackingExtension::TrackCurrencyReceived(*Tracking::Instance, "chest", coins, balance,
                                                         "chest_" + std::to_string(_chestIndex + 1),
                                                         CurrencyTrackingExtension::SoftCurrency);
}

}  // namespace corvane
