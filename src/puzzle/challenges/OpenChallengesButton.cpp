/*
 * Opens the challenges screen on a click and keeps the notification dot current. The click
 * listener lives from OnEnable to OnDisable, while the wallet subscription lasts from Awake to
 * OnDestroy, so balance changes reach the dot in between as well.
 */
#include "puzzle/challenges/OpenChallengesButton.hpp"

#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "puzzle/challenges/ChallengeScreens.hpp"
#include "services/backend/BackendService.hpp"
#include "services/challenges/ChallengesService.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/UiNotification.hpp"

namespace corvane {

void OpenChallengesButton::Awake() {
    // Keeps a repeated Awake from subscribing twice. A clone starts with the flag unset, because
    // the copy constructor takes over only Notification, and so makes its own subscription.
    if (_subscribed) return;
    _subscribed = true;
    if (IBackendWallet* wallet = BackendService::Instance().GetWallet())
        _balance = wallet->OnBalanceChanged().Subscribe(this, &OpenChallengesButton::OnBalanceChanged);
}

void OpenChallengesButton::OnDestroy() {
    if (!_subscribed) return;
    _subscribed = false;
    if (IBackendWallet* wallet = BackendService::Instance().GetWallet())
        wallet->OnBalanceChanged().Unsubscribe(_balance);
}

void OpenChallengesButton::OnEnable() {
    if (auto* button = GetComponent<UiButtonBase>()) button->AddClickListener(this, &OpenChallengesButton::Open);
    UpdateNotification();
}

void OpenChallengesButton::OnDisable() {
    if (auto* button = GetComponent<UiButtonBase>()) button->RemoveClickListener(this, &OpenChallengesButton::Open);
}

void OpenChallengesButton::UpdateNotification() {
    if (UiNotification* dot = Notification.Get(gameObject()))
        dot->Toggle(ChallengesService::AnyChallengeAffordable(Contexts::sharedInstance()));
}

void OpenChallengesButton::OnBalanceChanged(const std::string& id, int32_t) {
    // Other balance ids are ignored; the new amount is not used because affordability is worked
    // out afresh.
    if (id == "GC") UpdateNotification();
}

void OpenChallengesButton::Open(UiButtonBase&) { OpenChallenges(); }

void OpenChallengesButton::OpenChallenges() {
    Contexts& contexts = Contexts::sharedInstance();
    // Set before the screen opens, so a difficulty chosen earlier does not carry over.
    contexts.game->ReplaceCurrentChallengeDifficulty(ChallengeDifficulty::Normal);
    ChallengeScreens::OpenChallengesScreen(contexts);
}

}  // namespace corvane
