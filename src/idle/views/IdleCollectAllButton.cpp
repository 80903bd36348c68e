/*
 * Offers to collect the income of all ready areas at once, multiplied, in return for a rewarded
 * video. The button fades in while at least one area is in the ready group, and its label shows
 * their sum before the multiplier. A tap starts the video, and only an earned reward leads to
 * CollectReadyAreas, which sums the areas anew, restarts them and pays out. Label and payout share
 * ReadyAmount and so count the same areas in the same way.
 */
#include "idle/views/IdleCollectAllButton.hpp"

#include <limits>
#include <string>

#include "analytics/tracking/Tracking.hpp"
#include "engine/GameObject.hpp"
#include "idle/IdleService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/ads/AdService.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/IIdleConfig.hpp"
#include "services/time/TimeService.hpp"
#include "services/wallet/CurrencyTrackingExtension.hpp"
#include "services/wallet/GameContextCurrencyExtensions.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "tween/UiTweens.hpp"
#include "ui/audio/GameAudioContextExtenstion.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

namespace {

// Both components are required, so whoever walks the group can read the currency gain without
// checking for it. The matcher is built once and reused by later calls.
ecs::Group<GameEntity>& ReadyGroup(GameContext& game) {
    static const ecs::Matcher ready =
        GameMatcher::AllOf({GameMatcher::IdleAreaReadyToCollect(), GameMatcher::IdleAreaCurrencyGain()});
    return game.GetGroup(ready);
}

// The product of two 32-bit values always fits in 64 bits, so it can be checked before narrowing:
// 2,000,000,000 times 2 becomes 2,147,483,647 instead of wrapping. A negative product becomes 0.
int32_t SaturatingMultiply(int32_t value, int32_t factor) {
    const int64_t product = static_cast<int64_t>(value) * factor;
    if (product > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (product < 0) return 0;
    return static_cast<int32_t>(product);
}

}  // namespace

void IdleCollectAllButton::Awake() {
    // The button is found before linking because Link runs UpdateVisible, which sets whether it
    // can be pressed. Without an assigned widget, one on the same object is used.
    _listened = _button.Get(gameObject());
    if (_listened == nullptr) _listened = gameObject().GetComponent<UiButtonBase>();
    if (_listened != nullptr) _click = _listened->AddClickListener([this](UiButtonBase&) { CollectAll(); });
    LinkToNewEntity();
}

void IdleCollectAllButton::Link(Contexts& contexts, GameEntity& entity) {
    StavoView::Link(contexts, entity);
    _readyToCollectGroup = &ReadyGroup(*contexts.game);
    if (UiLabel* multiplier = _multiplier.Get(gameObject())) {
        const IIdleConfig* config = IdleService::Config();
        // Falls back to 1 without a config, as the payout does, so the label and the amount paid
        // agree.
        const std::string value = std::to_string(config != nullptr ? config->CollectAllMultiplier() : 1);
        AppContext& app = *contexts.app;
        multiplier->Text(app.hasLocalization() && app.localization().value
                             ? app.localization().value->IdleCollectAll(value)
                             : value);
    }
    entity.AddAnyIdleAreaReadyToCollectListener(static_cast<IAnyIdleAreaReadyToCollectListener*>(this));
    entity.AddAnyIdleAreaReadyToCollectRemovedListener(static_cast<IAnyIdleAreaReadyToCollectRemovedListener*>(this));
    entity.AddAnyIdleAreaSelectedRemovedListener(static_cast<IAnyIdleAreaSelectedRemovedListener*>(this));
    // Starting transparent gives the first fade-in something to rise from. Clearing _visible makes
    // the first UpdateVisible run in full even when there is nothing to show, which is what turns
    // the button off.
    if (engine::CanvasGroup* group = _canvasGroup.Get(gameObject())) group->SetAlpha(0.0f);
    _visible.reset();
    UpdateVisible();
    UpdateAmount();
}

void IdleCollectAllButton::OnDestroy() {
    _showHideTween.Kill();
    if (_listened != nullptr && _click) _listened->RemoveClickListener(_click);
    _listened = nullptr;
    OwnEntityView::OnDestroy();
}

void IdleCollectAllButton::OnAnyIdleAreaReadyToCollect(GameEntity&) {
    UpdateVisible();
    UpdateAmount();
}

void IdleCollectAllButton::OnAnyIdleAreaReadyToCollectRemoved(GameEntity&) {
    UpdateVisible();
    UpdateAmount();
}

// Between ready events a changed gain does not reach the label, so the sum is read again when an
// area is deselected.
void IdleCollectAllButton::OnAnyIdleAreaSelectedRemoved(GameEntity&) { UpdateAmount(); }

void IdleCollectAllButton::UpdateVisible() {
    if (_readyToCollectGroup == nullptr) return;
    const bool show = _readyToCollectGroup->count() > 0;
    // Several areas can become ready one after another; only the step between none and some
    // restarts the fade.
    if (_visible.has_value() && *_visible == show) return;
    _visible = show;
    _showHideTween.Kill();
    if (engine::CanvasGroup* group = _canvasGroup.Get(gameObject()))
        _showHideTween = tween::DOFade(*group, show ? 1.0f : 0.0f, FadeSeconds).SetLink(this);
    if (_listened != nullptr) {
        // Set at once, not at the end of the fade, so a button that is fading out can no longer be
        // pressed.
        _listened->IsInteractable = show;
        _listened->UpdateState();
    }
}

// Leaves the counted areas in buffer, which lets CollectReadyAreas restart exactly those it has
// summed. The sum stops at the 32-bit maximum.
int32_t IdleCollectAllButton::ReadyAmount(Contexts& contexts, std::vector<GameEntity*>& buffer) {
    ReadyGroup(*contexts.game).GetEntities(buffer);
    int32_t sum = 0;
    for (GameEntity* area : buffer) sum = IdleService::SaturatingAdd(sum, area->idleAreaCurrencyGain().Value);
    return sum;
}

void IdleCollectAllButton::UpdateAmount() {
    if (_contexts == nullptr) return;
    if (UiLabel* amount = _amount.Get(gameObject()))
        amount->Text("+" + std::to_string(ReadyAmount(*_contexts, _readyToCollectBuffer)));
}

void IdleCollectAllButton::CollectAll() {
    Contexts* contexts = _contexts;
    if (contexts == nullptr) return;
    const engine::Vector3 at = transform().position();
    const engine::Vector2 screen{at.x, at.y};
    // The callback captures the contexts and the position but not this, because the button may be
    // gone by the time the video ends.
    AdService::Instance().ShowRewardedVideo(AdCallParameters("idle", "idle_collect_all"),
                                            [contexts, screen](bool earned) {
                                                if (earned) CollectReadyAreas(*contexts, screen);
                                            });
}

int32_t IdleCollectAllButton::CollectReadyAreas(Contexts& contexts, engine::Vector2 screenPosition) {
    std::vector<GameEntity*> areas;
    // Summed when the reward arrives, not at the tap, so areas that became ready during the video
    // count too. If none is left, nothing is played, paid or tracked.
    const int32_t sum = ReadyAmount(contexts, areas);
    if (areas.empty()) return 0;
    const engine::DateTime now = TimeService::Instance().UtcNow();
    const IIdleConfig* config = IdleService::Config();
    if (config != nullptr && config->SfxCollectArea() != nullptr)
        GameAudioContextExtenstion::CreateGameAudio(*contexts.audio, config->SfxCollectArea());
    contexts.app->CreateEntity()->AddTapticImpactFeedback(ImpactFeedback::Light);
    // Runs over the list filled above and not over the live group, whose members may change as the
    // areas are written to. They all get the same time.
    for (GameEntity* area : areas) area->ReplaceIdleLastCollected(now);
    // Areas worth 30 and 50 with a multiplier of 2 pay 160, while the label showed +80.
    const int32_t amount = SaturatingMultiply(sum, config != nullptr ? config->CollectAllMultiplier() : 1);
    GameContext& game = *contexts.game;
    GameContextCurrencyExtensions::CollectCurrencyAt(game, IdleService::CurrencyId, screenPosition, amount);
    GameStateContext& state = *contexts.gameState;
    // The running total counts the multiplied amount, starts from 0 when not yet set and stops at
    // the maximum instead of wrapping.
    const int32_t total = state.hasTotalIdleCollect() ? state.totalIdleCollect().Value : 0;
    state.ReplaceTotalIdleCollect(IdleService::SaturatingAdd(total, amount));
    game.ReplaceIdleCollectCurrency(amount);
    // Tracking is optional and comes after the payout, so the amount is credited with or without
    // it. Without a wallet the balance is given as 0.
    if (Tracking::Instance != nullptr) {
        IBackendWallet* wallet = BackendService::Instance().GetWallet();
        CurrencyTrackingExtension::TrackCurrencyReceived(*Tracking::Instance, "idle_all", amount,
                                                         wallet ? wallet->GetBalance(IdleService::CurrencyId) : 0, "");
    }
    return amount;
}

}  // namespace corvane
