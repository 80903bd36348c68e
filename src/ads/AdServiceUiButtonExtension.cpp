/*
 * Locks a button for the length of an ad request and unlocks it from the service's callbacks. The
 * callbacks hold an ObjectRef instead of the reference they were given, because the button may be
 * destroyed while the ad is running.
 */
#include "ads/AdServiceUiButtonExtension.hpp"

#include "engine/Object.hpp"
#include "services/ads/AdService.hpp"
#include "ui/widgets/UiButtonBase.hpp"

namespace corvane {

namespace {
// The button again, unless it has gone meanwhile.
void Enable(const engine::ObjectRef<UiButtonBase>& button) {
    // Sets true whatever the state was before the request; the earlier value is not remembered.
    if (UiButtonBase* alive = button.get()) alive->IsInteractable = true;
}
}  // namespace

void AdServiceUiButtonExtension::ShowInterstitial(UiButtonBase& button, const AdCallParameters& parameters,
                                                  std::function<void(AdInterstitialResult)> onComplete) {
    // Done before the request, so that a callback arriving during the call itself still has the
    // last word and the button does not stay locked.
    button.IsInteractable = false;
    engine::ObjectRef<UiButtonBase> ref(&button);
    AdService::Instance().ShowInterstitial(parameters,
                                           [ref, onComplete = std::move(onComplete)](AdInterstitialResult r) {
                                               // Enabled before the caller's callback, which may
                                               // therefore disable the button again or destroy it.
                                               Enable(ref);
                                               if (onComplete) onComplete(r);
                                           });
}

void AdServiceUiButtonExtension::ShowRewardedVideo(UiButtonBase& button, const AdCallParameters& parameters,
                                                   std::function<void()> onReward,
                                                   std::function<void()> onRewardedVideoFailed) {
    button.IsInteractable = false;
    engine::ObjectRef<UiButtonBase> ref(&button);
    AdService::Instance().ShowRewardedVideo(
        parameters,
        [ref, onReward = std::move(onReward)](bool earned) {
            Enable(ref);
            // A video that ends without a reward unlocks the button and calls neither of the
            // caller's callbacks.
            if (earned && onReward) onReward();
        },
        [ref, onRewardedVideoFailed = std::move(onRewardedVideoFailed)] {
            Enable(ref);
            if (onRewardedVideoFailed) onRewardedVideoFailed();
        });
}

}  // namespace corvane
