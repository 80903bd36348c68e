/*
 * Runs one rewarded video at a time and turns its outcome into a result, a state update or an
 * exception. Requests that cannot start are settled before any state changes. The others go
 * through consent, curtain and provider, and an earned reward is recorded in the contexts adapter.
 * Cleanup comes after the try block, so success, an unearned reward and failure share it.
 */
#include "services/ads/RewardedVideoAdsService.hpp"

#include <exception>

#include <spdlog/spdlog.h>

#include "services/ads/IAdsConsentService.hpp"
#include "services/ads/IAdsContextsAdapter.hpp"
#include "services/ads/IAdsUiActions.hpp"
#include "services/ads/IRewardedAdProvider.hpp"
#include "services/ads/RewardedVideoFailedException.hpp"
#include "services/logging/LogManager.hpp"
#include "services/time/ITimeService.hpp"

namespace corvane {

RewardedVideoAdsService::RewardedVideoAdsService(IRewardedVideoAdsContextAdapter& contextAdapter,
                                                 IRewardedAdProvider& provider, IAdsUiActions& adsUiActions,
                                                 ITimeService& timeService)
    : _logger(LogManager::GetLogger<RewardedVideoAdsService>()),
      _contextAdapter(contextAdapter),
      _rewardedAdProvider(provider),
      _adsUiActions(adsUiActions),
      _timeService(timeService) {}

bool RewardedVideoAdsService::IsRewardedVideoAvailable(bool rewardedVideosDisabled) {
    return !rewardedVideosDisabled && _rewardedAdProvider.IsRewardedVideoReady();
}

async::Task<bool> RewardedVideoAdsService::ShowRewardedVideo(bool rewardedVideosDisabled, AdCallParameters parameters) {
    // With rewarded videos disabled the reward is granted without a video: no counter moves and
    // the readiness of the provider does not matter.
    if (rewardedVideosDisabled) co_return true;
    if (_isShowing) {
        // One rewarded video at a time: the second request fails without touching the running one.
        _logger->warn("ShowRewardedVideo - a rewarded video is already showing");
        throw RewardedVideoFailedException();
    }
    if (!_rewardedAdProvider.IsRewardedVideoReady()) {
        _logger->debug("ShowRewardedVideo - not ready");
        // A video that is not ready is reported to the game before the throw, unlike a second
        // request during a show, which only throws.
        _contextAdapter.OnRewardedVideoFail();
        throw RewardedVideoFailedException();
    }
    _isShowing = true;
    bool curtain = false;
    // Holds the exception until the curtain is down and _isShowing is cleared; rethrowing inside
    // the handler would skip both.
    std::exception_ptr failure;
    bool earned = false;
    try {
        if (_adsConsentService) co_await _adsConsentService->AssertConsentAlert();
        _logger->debug("ShowRewardedVideo");
        _adsUiActions.SetLoadingAd();
        curtain = true;
        co_await _adsUiActions.Transition();
        earned = co_await _rewardedAdProvider.ShowRewardedVideo(parameters);
        _logger->debug("RewardedVideoShow - {0}", earned ? "True" : "False");
        if (earned) {
            // One timestamp serves both writes, so the rewarded and interstitial times match
            // exactly.
            const engine::DateTime now = _timeService.UtcNow();
            _contextAdapter.RewardedVideoLastShowTime(now);
            // An earned reward counts as an interstitial for pacing. With 60 ad-free seconds, a
            // request 20 seconds later is still held back unless the skip limit is reached.
            _contextAdapter.LastInterstitialTimeShown(now);
            _contextAdapter.SkippedInterstitials(0);
            _contextAdapter.TotalRewardedVideos(_contextAdapter.TotalRewardedVideos() + 1);
            if (_contextAdapter.IsFirstSession())
                _contextAdapter.TotalRewardedVideosFirstSession(_contextAdapter.TotalRewardedVideosFirstSession() + 1);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The curtain goes on every outcome.
    if (curtain) _adsUiActions.SetLoadingAdComplete();
    // Cleared before OnRewardedVideoFail and the rethrow, so a failed show does not block the next
    // one.
    _isShowing = false;
    if (failure) {
        _logger->debug("ShowRewardedVideo - fail");
        _contextAdapter.OnRewardedVideoFail();
        // The original exception keeps its type, so callers may receive something other than
        // RewardedVideoFailedException.
        std::rethrow_exception(failure);
    }
    // False means the provider finished without a reward. That is a normal result: no exception,
    // no failure call and no counters changed.
    co_return earned;
}

}  // namespace corvane
