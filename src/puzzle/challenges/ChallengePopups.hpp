#pragma once

#include <string>

#include "puzzle/popups/LevelEndPopupView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class UiButton;
class UiLabel;

// The end of a won challenge: the reward (the challenge's coins, half on a replay) is paid once the reveal
// reaches it, and Continue goes back, after the "challenge_complete" interstitial, to the normal level with the
// challenges screen over it.
class ChallengeCompletePopup : public engine::Cloneable<ChallengeCompletePopup, LevelEndPopupView> {
public:
    ChallengeCompletePopup() = default;
    ChallengeCompletePopup(const ChallengeCompletePopup& other) : Cloneable(other), RewardLabel(other.RewardLabel) {}

    WidgetRef<UiLabel> RewardLabel;

    // The coins a completion of the challenge pays: its reward, halved (rounding down) when it was paid before.
    static int RewardAmount(const GameEntity& challenge);
    bool rewardPaid() const { return _rewardPaid; }

protected:
    std::string TitleText(Contexts& contexts) const override;
    void PrepareReveal() override;
    void AddToReveal(tween::Sequence& sequence) override;
    void OnContinue(UiButtonBase& button) override;

private:
    void PayReward();
    bool _rewardPaid = false;
};

// The end of a lost challenge: Retry shows a rewarded video and, when it was watched, the run goes on with 3
// more moves; Continue gives up: after the "challenge_fail" interstitial the normal level comes back with the
// challenges screen over it.
class ChallengeFailPopup : public engine::Cloneable<ChallengeFailPopup, LevelEndPopupView> {
public:
    ChallengeFailPopup() = default;
    ChallengeFailPopup(const ChallengeFailPopup& other) : Cloneable(other), RetryButton(other.RetryButton) {}

    static constexpr int ContinueMoves = 3;

    WidgetRef<UiButton> RetryButton;

    void AddListeners() override;
    void RemoveListeners() override;
    // The rewarded continue (also the Retry button's press).
    void Retry();

protected:
    std::string TitleText(Contexts& contexts) const override;
    void OnContinue(UiButtonBase& button) override;

private:
    void OnRetry(UiButtonBase& button);
    bool _retryPending = false;
};

}  // namespace corvane
