/*
 * Binds a challenge entity to the widgets of its element and turns button clicks into actions.
 * Awake hooks up the buttons and the wallet once, while SetData and ClearData attach and detach
 * the entity and can alternate many times as the element is reused. Entity events then refresh the
 * state or the score, and wallet events refresh the cached affordability that both the Unlock
 * button's look and its click handler depend on. The subclasses at the end supply the score texts.
 */
#include "puzzle/challenges/ChallengeUiView.hpp"

#include "analytics/tracking/Tracking.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/challenges/ChallengeStarter.hpp"
#include "puzzle/challenges/ChallengeTexts.hpp"
#include "puzzle/challenges/ChallengeTrackingExtension.hpp"
#include "services/backend/BackendService.hpp"
#include "services/challenges/ChallengesService.hpp"
#include "services/config/IChallengeConfig.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "tween/TransformTweens.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

namespace {

// A missing or null challenge config counts as lives being off, which selects the ad icons in
// SetData and the retry without a callback.
bool LivesEnabled(Contexts& contexts) {
    ConfigContext& config = *contexts.config;
    return config.hasChallengeConfig() && config.challengeConfig().value != nullptr &&
           config.challengeConfig().value->LivesEnabled();
}

// Reports nothing without a tracking hub or a current level. The number comes from the level
// service, not from the element that was clicked, and missing metadata is replaced by a
// default-constructed record.
void TrackRestart(Contexts& contexts) {
    GameContext& game = *contexts.game;
    if (Tracking::Instance == nullptr || !game.hasCurrentLevel()) return;
    const LevelMetaData data = game.hasCurrentLevelMetaData() && game.currentLevelMetaData().Data
                                   ? *game.currentLevelMetaData().Data
                                   : LevelMetaData{};
    ChallengeTrackingExtension::TrackChallengeLevelRestart(*Tracking::Instance, LevelService::CurrentLevel(), data);
}

}  // namespace

// Falls back to the shared contexts until SetData has run, so the score formatters and button
// handlers have contexts to work with in any case.
Contexts& ChallengeUiView::ContextsOrShared() const {
    return _contexts != nullptr ? *_contexts : Contexts::sharedInstance();
}

void ChallengeUiView::Awake() {
    corvane::ChallengeUi* parts = Parts();
    // The flag guards against a second run, which would add the click handlers and the balance
    // subscription again. It is set after the check for parts, so a call that finds no parts does
    // not use up the one chance.
    if (parts == nullptr || _listenersAdded) return;
    _listenersAdded = true;
    if (UiButton* button = parts->UnlockButton.Get(gameObject()))
        button->AddClickListener(this, &ChallengeUiView::UnlockButtonClicked);
    if (UiButton* button = parts->PlayButton.Get(gameObject()))
        button->AddClickListener(this, &ChallengeUiView::PlayButtonClicked);
    if (UiButton* button = parts->PlayAgainButton.Get(gameObject()))
        button->AddClickListener(this, &ChallengeUiView::PlayAgainButtonClicked);
    if (UiButton* button = parts->RetryButton.Get(gameObject()))
        button->AddClickListener(this, &ChallengeUiView::RetryButtonClicked);
    if (IBackendWallet* wallet = BackendService::Instance().GetWallet())
        _balance = wallet->OnBalanceChanged().Subscribe(this, &ChallengeUiView::OnBalanceChanged);
}

void ChallengeUiView::OnDestroy() {
    // The entity and the wallet hold callbacks to this element and the tween works on its button,
    // so all three ties are cut before the element goes away.
    ClearData();
    _bounce.Kill();
    if (IBackendWallet* wallet = BackendService::Instance().GetWallet())
        wallet->OnBalanceChanged().Unsubscribe(_balance);
    _balance = {};
}

// The 0-based challenge number, or -1 when no entity is shown. The play handlers test for a value
// of at least 0, as 0 is the first challenge.
int ChallengeUiView::Number() const {
    GameEntity* shown = _entity.Get();
    return shown != nullptr ? shown->challengeLevel().Value : -1;
}

// Does not detach a previous entity: ClearData has to run first, as in Setup, or the old entity
// would go on notifying this element. The handle is stored early because the update steps at the
// end read the entity through it.
void ChallengeUiView::SetData(Contexts& contexts, GameEntity& entity) {
    _contexts = &contexts;
    _entity = ecs::EntityHandle<GameEntity>(&entity);
    // Each cast names the listener base that is registered. ClearData removes the same bases, so a
    // listener added here needs its counterpart there.
    entity.AddChallengeStateListener(static_cast<IChallengeStateListener*>(this));
    entity.AddChallengeRewardClaimedListener(static_cast<IChallengeRewardClaimedListener*>(this));
    entity.AddChallengeRewardClaimedRemovedListener(static_cast<IChallengeRewardClaimedRemovedListener*>(this));
    entity.AddChallengeScoreListener(static_cast<IChallengeScoreListener*>(this));
    entity.AddHardChallengeScoreListener(static_cast<IHardChallengeScoreListener*>(this));
    const int cost = entity.hasChallengeCosts() ? entity.challengeCosts().Value : 0;
    // Has to be settled before UpdateUnlockInteractable below, which reads the flag. A challenge
    // without a cost is checked as costing 0.
    _canBuyChallenge = ChallengesService::IsChallengeAffordable(cost);

    corvane::ChallengeUi* parts = Parts();
    if (parts == nullptr) return;
    const bool lives = LivesEnabled(contexts);
    parts->SetActive(parts->LifeIcons, lives);
    parts->SetActive(parts->AdIcons, !lives);
    const int number = entity.challengeLevel().Value;
    parts->SetText(parts->UnlockCostsLabel, std::to_string(cost));
    parts->SetText(parts->ChallengeLevelLabel, std::to_string(number + 1));
    // The hard text names the challenge's own number, so number 4 reads as 5. The normal text
    // names the unlock level as stored, with nothing added, or 0 when there is none.
    if (entity.challengeLevel().Difficulty == ChallengeDifficulty::Hard)
        parts->SetText(parts->UnavailableLabel,
                       ChallengeTexts::Format(contexts, "Challenge.Screen.Hard.Button.Unavailable",
                                              {{"${level}", std::to_string(number + 1)}}));
    else
        parts->SetText(
            parts->UnavailableLabel,
            ChallengeTexts::Format(
                contexts, "Challenge.Screen.Button.Unavailable",
                {{"${level}",
                  std::to_string(entity.hasChallengeUnlockLevel() ? entity.challengeUnlockLevel().Value : 0)}}));
    // Replaying a claimed challenge shows half the reward in whole numbers: a reward of 25 gives
    // 12 on the replay label, while the RewardAmount labels still show 25.
    const int reward = entity.hasChallengeReward() ? entity.challengeReward().Value : 0;
    parts->SetText(parts->ReplayRewardAmountLabel,
                   std::to_string(entity.isChallengeRewardClaimed() ? reward / 2 : reward));
    for (const WidgetRef<UiLabel>& label : parts->RewardAmount) parts->SetText(label, std::to_string(reward));
    parts->SetState(entity.hasChallengeState() ? entity.challengeState().Value : ChallengeState::Unavailable);
    UpdateUnlockInteractable();
    UpdateScore();
    SetupCompetitive();
}

// Can be called repeatedly or before any SetData: with no entity it returns early. The handle is
// emptied before the listeners are removed, and each removal first checks that the entity has that
// kind of listener. The texts and the state stay on screen until the next SetData.
void ChallengeUiView::ClearData() {
    GameEntity* shown = _entity.Get();
    _entity = {};
    if (shown == nullptr) return;
    if (shown->hasChallengeStateListener())
        shown->RemoveChallengeStateListener(static_cast<IChallengeStateListener*>(this), true);
    if (shown->hasChallengeRewardClaimedListener())
        shown->RemoveChallengeRewardClaimedListener(static_cast<IChallengeRewardClaimedListener*>(this), true);
    if (shown->hasChallengeRewardClaimedRemovedListener())
        shown->RemoveChallengeRewardClaimedRemovedListener(static_cast<IChallengeRewardClaimedRemovedListener*>(this),
                                                           true);
    if (shown->hasChallengeScoreListener())
        shown->RemoveChallengeScoreListener(static_cast<IChallengeScoreListener*>(this), true);
    if (shown->hasHardChallengeScoreListener())
        shown->RemoveHardChallengeScoreListener(static_cast<IHardChallengeScoreListener*>(this), true);
}

void ChallengeUiView::UpdateUnlockInteractable() {
    corvane::ChallengeUi* parts = Parts();
    GameEntity* shown = _entity.Get();
    if (parts == nullptr || shown == nullptr) return;
    UiButton* button = parts->UnlockButton.Get(gameObject());
    if (button == nullptr) return;
    if (corvane::UiElement* element = button->UiElement()) element->IsEnabled(_canBuyChallenge);
    const int number = shown->challengeLevel().Value;
    // The pulse draws attention to the first two normal challenges, numbers 0 and 1, once they can
    // be bought. It loops without end, swinging to the larger scale and back, and the IsActive
    // check keeps later balance changes from stacking another tween on the button.
    if (_canBuyChallenge && number <= 1 && shown->challengeLevel().Difficulty == ChallengeDifficulty::Normal &&
        !_bounce.IsActive())
        _bounce = tween::DOScale(button->transform(), engine::Vector3(1.05f, 1.07f, 1.0f), 0.8f)
                      .SetLoops(-1, tween::LoopType::Yoyo);
}

void ChallengeUiView::UpdateScore() {
    corvane::ChallengeUi* parts = Parts();
    GameEntity* shown = _entity.Get();
    if (parts == nullptr || shown == nullptr) return;
    if (shown->hasChallengeScore()) parts->SetText(parts->ScoreLabel, FormatScoreText(shown->challengeScore().Value));
    // Runs after the plain score on purpose of order: when an entity has both scores, the hard
    // moves replace the text just written to ScoreLabel and the time goes to HardScoreLabel.
    if (shown->hasHardChallengeScore()) {
        const auto [moves, time] = FormatScoreText(shown->hardChallengeScore().Moves, shown->hardChallengeScore().Time);
        parts->SetText(parts->ScoreLabel, moves);
        parts->SetText(parts->HardScoreLabel, time);
    }
}

void ChallengeUiView::OnChallengeScore(GameEntity&, int32_t) { UpdateScore(); }
void ChallengeUiView::OnHardChallengeScore(GameEntity&, int32_t, int32_t) { UpdateScore(); }
void ChallengeUiView::OnChallengeRewardClaimed(GameEntity&) {}
void ChallengeUiView::OnChallengeRewardClaimedRemoved(GameEntity&) {}

void ChallengeUiView::OnChallengeState(GameEntity&, const ChallengeState& value) {
    if (corvane::ChallengeUi* parts = Parts()) parts->SetState(value);
}

// The subscription dates from Awake, so this can fire while no entity is set. Other currencies are
// ignored, and affordability is asked of the service again instead of being worked out from the
// balance passed in.
void ChallengeUiView::OnBalanceChanged(const std::string& currency, int32_t) {
    GameEntity* shown = _entity.Get();
    if (currency != "GC" || shown == nullptr) return;
    _canBuyChallenge =
        ChallengesService::IsChallengeAffordable(shown->hasChallengeCosts() ? shown->challengeCosts().Value : 0);
    UpdateUnlockInteractable();
}

void ChallengeUiView::UnlockButtonClicked(UiButtonBase&) {
    GameEntity* shown = _entity.Get();
    if (shown == nullptr) return;
    // Uses the flag cached by SetData or the last "GC" change. When affordable, the click just
    // marks the entity for unlocking; no coins are taken and no state is switched here. Otherwise
    // the tooltip appears, provided that the screen set a callback and the anchor exists.
    if (_canBuyChallenge) {
        shown->isChallengeUnlock(true);
        return;
    }
    corvane::ChallengeUi* parts = Parts();
    engine::Transform* at = parts != nullptr ? parts->TooltipPosition.Get(gameObject()) : nullptr;
    if (OnShowTooltip && at != nullptr)
        OnShowTooltip(*at, ChallengeTexts::Item(ContextsOrShared(), "Challenge.Screen.Available.Tooltip"));
}

void ChallengeUiView::PlayButtonClicked(UiButtonBase&) {
    if (Number() >= 0) ChallengeStarter::Play(ContextsOrShared(), Number());
}

void ChallengeUiView::PlayAgainButtonClicked(UiButtonBase&) {
    if (Number() >= 0) ChallengeStarter::PlayPaid(ContextsOrShared(), Number(), "challenge_play_again");
}

void ChallengeUiView::RetryButtonClicked(UiButtonBase&) {
    const int number = Number();
    if (number < 0) return;
    Contexts& contexts = ContextsOrShared();
    // Reported before PlayPaid is called, so the report reads the current level's data as they
    // stand before the new start. With lives on, PlayPaid also receives a callback that makes the
    // same report.
    TrackRestart(contexts);
    if (LivesEnabled(contexts))
        ChallengeStarter::PlayPaid(contexts, number, "challenge_retry", [&contexts] { TrackRestart(contexts); });
    else
        ChallengeStarter::PlayPaid(contexts, number, "challenge_retry");
}

std::string ChallengeUiViewMoves::FormatScoreText(int score) {
    return ChallengeTexts::Format(ContextsOrShared(), "Challenge.Screen.Completed.Score.Moves",
                                  {{"${score}", std::to_string(score)}});
}

std::string ChallengeUiViewTime::FormatScoreText(int score) {
    return ChallengeTexts::Format(ContextsOrShared(), "Challenge.Screen.Completed.Score.Time",
                                  {{"${score}", ChallengeTexts::MinutesSeconds(score)}});
}

// The single score of this mode is worded as moves; the overload below handles the pair, moves
// first and time second, in the order UpdateScore unpacks it.
std::string ChallengeUiViewMovesAndTime::FormatScoreText(int score) {
    return ChallengeTexts::Format(ContextsOrShared(), "Challenge.Screen.Completed.Score.Moves",
                                  {{"${score}", std::to_string(score)}});
}

std::pair<std::string, std::string> ChallengeUiViewMovesAndTime::FormatScoreText(int moves, int times) {
    Contexts& contexts = ContextsOrShared();
    return {ChallengeTexts::Format(contexts, "Challenge.Screen.Completed.Score.Moves",
                                   {{"${score}", std::to_string(moves)}}),
            ChallengeTexts::Format(contexts, "Challenge.Screen.Completed.Score.Time",
                                   {{"${score}", ChallengeTexts::MinutesSeconds(times)}})};
}

}  // namespace corvane
