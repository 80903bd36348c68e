/*
 * Ends a challenge run with one of two popups, which act on the current challenge entity and the
 * shared game context. After a win the reward is paid from the reveal sequence or from the
 * Continue press, whichever comes first, and a flag keeps it to one payment. After a loss the
 * player either earns extra moves through a rewarded video or gives up. Continue and Retry finish
 * in an ad callback, which may run after the popup is gone, so the callbacks hold an ObjectRef and
 * take the contexts from the shared instance.
 */
#include "puzzle/challenges/ChallengePopups.hpp"

#include <string>

#include "analytics/tracking/Tracking.hpp"
#include "engine/Object.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "puzzle/challenges/ChallengeEntities.hpp"
#include "puzzle/challenges/ChallengeScreens.hpp"
#include "puzzle/challenges/ChallengeTrackingExtension.hpp"
#include "puzzle/popups/LevelAds.hpp"
#include "services/backend/BackendService.hpp"
#include "services/wallet/CurrencyTrackingExtension.hpp"
#include "services/wallet/GameContextCurrencyExtensions.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/modal/ModalService.hpp"
#include "ui/widgets/UiButton.hpp"

namespace corvane {

namespace {

// The currency key for collecting the reward and reading the balance. The tracking call takes
// CurrencyTrackingExtension::SoftCurrency instead, a separate constant with the same name.
constexpr const char* SoftCurrency = "GC";

// Without a localization the key itself is returned, so the text is never empty for a non-empty
// key.
std::string Localized(Contexts& contexts, const std::string& key) {
    AppContext& app = *contexts.app;
    if (!app.hasLocalization() || !app.localization().value) return key;
    return app.localization().value->Item(key);
}

// Returns a copy, or default data when the level has none, so tracking calls need no null check.
LevelMetaData CurrentData(GameContext& game) {
    if (game.hasCurrentLevelMetaData() && game.currentLevelMetaData().Data) return *game.currentLevelMetaData().Data;
    return {};
}

// Back from a challenge run: the normal level on the board and the challenges screen over it.
void BackToChallenges(Contexts& contexts) {
    LevelService::StartCurrentLevel();
    ChallengeScreens::OpenChallengesScreen(contexts);
}

}  // namespace

// --- complete ------------------------------------------------------------------------------------------------

int ChallengeCompletePopup::RewardAmount(const GameEntity& challenge) {
    const int reward = challenge.hasChallengeReward() ? challenge.challengeReward().Value : 0;
    // A reward of 25 pays 25 the first time and 12 on each later completion. The label and the
    // payment both use this method, so they agree as long as the claimed flag does not change in
    // between.
    return challenge.isChallengeRewardClaimed() ? reward / 2 : reward;
}

std::string ChallengeCompletePopup::TitleText(Contexts& contexts) const {
    AppContext& app = *contexts.app;
    if (!app.hasLocalization() || !app.localization().value) return std::string();
    return app.localization().value->LevelCompleteTitle();
}

void ChallengeCompletePopup::PrepareReveal() {
    // Reset ahead of the early return, so that a popup shown again can pay again even when it has
    // no label.
    _rewardPaid = false;
    Contexts* contexts = this->contexts();
    UiLabel* label = RewardLabel.Get(gameObject());
    if (contexts == nullptr || label == nullptr) return;
    const GameEntity* challenge = ChallengeEntities::Current(*contexts->game);
    label->SetText("x" + std::to_string(challenge != nullptr ? RewardAmount(*challenge) : 0));
}

void ChallengeCompletePopup::AddToReveal(tween::Sequence& sequence) {
    // The popup can be destroyed before the sequence reaches 0.4 s; the reference then yields null
    // and the callback does nothing.
    engine::ObjectRef<ChallengeCompletePopup> self(this);
    sequence.InsertCallback(0.4f, [self] {
        if (ChallengeCompletePopup* popup = self.get()) popup->PayReward();
    });
}

void ChallengeCompletePopup::PayReward() {
    Contexts* contexts = this->contexts();
    if (_rewardPaid || contexts == nullptr) return;
    // Set before the payment, because both the reveal callback and OnContinue call this method and
    // the second call must pay nothing. It also stays set when there is no current challenge.
    _rewardPaid = true;
    GameContext& game = *contexts->game;
    GameEntity* challenge = ChallengeEntities::Current(game);
    if (challenge == nullptr) return;
    // The amount has to be taken before the claimed flag is set below, or a first completion would
    // pay only half.
    const int amount = RewardAmount(*challenge);
    GameContextCurrencyExtensions::CollectCurrency(game, SoftCurrency, amount);
    const IBackendWallet* wallet = BackendService::Instance().GetWallet();
    if (Tracking::Instance != nullptr)
        CurrencyTrackingExtension::TrackCurrencyReceived(
            *Tracking::Instance, "challenge_complete", amount, wallet != nullptr ? wallet->GetBalance(SoftCurrency) : 0,
            "challenge_" + std::to_string(challenge->challengeLevel().Value), CurrencyTrackingExtension::SoftCurrency);
    // This flag lives on the challenge entity, not the popup, so it outlasts the popup and halves
    // the reward of the next completion.
    challenge->isChallengeRewardClaimed(true);
}

void ChallengeCompletePopup::OnContinue(UiButtonBase&) {
    // A press before the reveal reached the reward still pays it.
    PayReward();
    engine::ObjectRef<ChallengeCompletePopup> self(this);
    LevelAds::ShowInterstitial(ChallengeScreens::AdFeature, "challenge_complete", [self] {
        // Leaving the challenge does not depend on the popup; only closing its own entity does.
        ChallengeCompletePopup* popup = self.get();
        Contexts& contexts = Contexts::sharedInstance();
        // This must come before BackToChallenges, which opens the challenges screen; the other way
        // round that screen would be closed as well.
        if (ModalService::Instance != nullptr) ModalService::Instance->CloseAllScreens();
        contexts.game->ReplaceQorLevelType("Normal");
        BackToChallenges(contexts);
        if (popup != nullptr) popup->CloseOwnEntity();
    });
}

// --- fail ----------------------------------------------------------------------------------------------------

std::string ChallengeFailPopup::TitleText(Contexts& contexts) const {
    const GameEntity* challenge = ChallengeEntities::Current(*contexts.game);
    // A challenge without a type, or no challenge at all, gives the key
    // "Challenge.FailPopup.Title.Moves".
    const std::string type =
        challenge != nullptr && challenge->hasChallengeType() ? challenge->challengeType().Value : std::string("Moves");
    return Localized(contexts, "Challenge.FailPopup.Title." + type);
}

void ChallengeFailPopup::AddListeners() {
    LevelEndPopupView::AddListeners();
    if (UiButton* button = RetryButton.Get(gameObject())) button->AddClickListener(this, &ChallengeFailPopup::OnRetry);
}

void ChallengeFailPopup::RemoveListeners() {
    LevelEndPopupView::RemoveListeners();
    if (UiButton* button = RetryButton.Get(gameObject()))
        button->RemoveClickListener(this, &ChallengeFailPopup::OnRetry);
}

void ChallengeFailPopup::OnRetry(UiButtonBase&) { Retry(); }

void ChallengeFailPopup::Retry() {
    // Ignores further presses while a video request is open. The callback lowers the flag whether
    // or not the reward was earned, so a video that was not watched to the end can be tried again.
    if (_retryPending) return;
    _retryPending = true;
    engine::ObjectRef<ChallengeFailPopup> self(this);
    LevelAds::ShowRewardedVideo(ChallengeScreens::AdFeature, "challenge_fail_retry", [self](bool earned) {
        ChallengeFailPopup* popup = self.get();
        if (popup != nullptr) popup->_retryPending = false;
        // Without the reward the popup stays and the run stays failed.
        if (!earned) return;
        GameContext& game = *Contexts::sharedInstance().game;
        // Both results are cleared before the count is replaced, because ChallengeMovesSystem
        // reacts to the count and ignores it while a result is set. Clearing the failure also lets
        // a later loss be set, and reacted to, as a new one.
        game.isLevelComplete(false);
        game.isLevelFailed(false);
        const int left = game.hasChallengeRemainingMoves() ? game.challengeRemainingMoves().Value : 0;
        // A run lost with 0 moves left goes on with 3. This happens even if the popup has gone in
        // the meantime, as the reward was earned.
        game.ReplaceChallengeRemainingMoves(left + ContinueMoves);
        if (Tracking::Instance != nullptr)
            ChallengeTrackingExtension::TrackChallengeLevelRetry(*Tracking::Instance, LevelService::CurrentLevel(),
                                                                 CurrentData(game));
        if (popup != nullptr) popup->CloseOwnEntity();
    });
}

void ChallengeFailPopup::OnContinue(UiButtonBase&) {
    engine::ObjectRef<ChallengeFailPopup> self(this);
    LevelAds::ShowInterstitial(ChallengeScreens::AdFeature, "challenge_fail", [self] {
        ChallengeFailPopup* popup = self.get();
        Contexts& contexts = Contexts::sharedInstance();
        GameContext& game = *contexts.game;
        // Tracked before BackToChallenges starts the normal level, since the current level and its
        // data are read here.
        if (Tracking::Instance != nullptr)
            ChallengeTrackingExtension::TrackChallengeLevelFail(*Tracking::Instance, LevelService::CurrentLevel(),
                                                                CurrentData(game));
        BackToChallenges(contexts);
        if (popup != nullptr) popup->CloseOwnEntity();
    });
}

}  // namespace corvane
