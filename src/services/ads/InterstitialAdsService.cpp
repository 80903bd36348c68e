/*
 * Decides whether an interstitial may run and then carries the show through from consent to
 * callback. Both public requests refuse early when a show is running or no ad can be used, and the
 * paced one also consults the skip count and the clock. Requests that pass meet in Display, which
 * raises the curtain, awaits the provider and cleans up. The outcome reaches the caller through
 * onComplete, with a failed show reported as false.
 */
#include "services/ads/InterstitialAdsService.hpp"

#include <exception>

#include <spdlog/spdlog.h>

#include "services/ads/IAdsConsentService.hpp"
#include "services/ads/IAdsContextsAdapter.hpp"
#include "services/ads/IAdsUiActions.hpp"
#include "services/ads/IInterstitialAdProvider.hpp"
#include "services/logging/LogManager.hpp"
#include "services/time/ITimeService.hpp"

namespace corvane {

InterstitialAdsService::InterstitialAdsService(IInterstitialAdsContextAdapter& contextsAdapter,
                                               IInterstitialAdProvider& provider, IAdsUiActions& adsUiActions,
                                               ITimeService& timeService)
    : _logger(LogManager::GetLogger<InterstitialAdsService>()),
      _contextsAdapter(contextsAdapter),
      _interstitialAdProvider(provider),
      _adsUiActions(adsUiActions),
      _timeService(timeService) {}

bool InterstitialAdsService::ShouldShowInterstitial(bool adsDisabled) {
    return !adsDisabled && _interstitialAdProvider.IsInterstitialReady();
}

bool InterstitialAdsService::IsInterstitialAvailable() {
    if (_contextsAdapter.AreAdsBlocked()) return false;
    // Enough skips waive the waiting time. With AdFreeSkips at 3 and the time not yet over,
    // requests at counts 0, 1 and 2 are refused and raise the count to 3, and the fourth passes.
    if (_contextsAdapter.SkippedInterstitials() >= _contextsAdapter.AdFreeSkips()) return true;
    const double elapsed = (_timeService.UtcNow() - _contextsAdapter.LastInterstitialTimeShown()).TotalSeconds();
    // With AdFreeSeconds at 60, 59.9 elapsed seconds refuse and exactly 60 allow.
    return elapsed >= _contextsAdapter.AdFreeSeconds();
}

void InterstitialAdsService::Complete(const OnComplete& onComplete, bool success) {
    // An empty std::function throws when called, so a caller without a callback is handled here.
    if (onComplete) onComplete(AdInterstitialResult{success});
}

async::Task<void> InterstitialAdsService::ShowInterstitial(bool adsDisabled, AdCallParameters parameters,
                                                           OnComplete onComplete) {
    // Refusals here leave the skip count alone, so a provider with nothing loaded does not bring
    // the next interstitial closer.
    if (_isShowing || !ShouldShowInterstitial(adsDisabled)) {
        Complete(onComplete, false);
        co_return;
    }
    if (!IsInterstitialAvailable()) {
        const int32_t skips = _contextsAdapter.SkippedInterstitials();
        _logger->debug("{0} - skip {1}", "ShowInterstitial", skips);
        _contextsAdapter.SkippedInterstitials(skips + 1);
        Complete(onComplete, false);
        co_return;
    }
    co_await Display(std::move(parameters), std::move(onComplete), true);
}

async::Task<void> InterstitialAdsService::ForceShowInterstitial(bool adsDisabled, AdCallParameters parameters,
                                                                OnComplete onComplete) {
    if (_isShowing || !ShouldShowInterstitial(adsDisabled)) {
        Complete(onComplete, false);
        co_return;
    }
    // Passing false keeps the skips collected so far, so a forced show does not restart the count
    // for paced requests.
    co_await Display(std::move(parameters), std::move(onComplete), false);
}

async::Task<void> InterstitialAdsService::Display(AdCallParameters parameters, OnComplete onComplete, bool resetSkips) {
    // Set before the first co_await, so that a request arriving while this one is suspended is
    // refused.
    _isShowing = true;
    bool shown = false;
    bool curtain = false;
    try {
        // Consent is awaited before the curtain goes up, and the step is left out when SetConsent
        // has supplied no service.
        if (_adsConsentService) co_await _adsConsentService->AssertConsentAlert();
        _logger->debug("ShowInterstitial");
        _adsUiActions.SetLoadingAd();
        curtain = true;
        co_await _adsUiActions.Transition();
        shown = co_await _interstitialAdProvider.ShowInterstitial(parameters);
        _logger->debug("ShowInterstitial - onComplete");
        if (shown) {
            if (resetSkips) _contextsAdapter.SkippedInterstitials(0);
            _contextsAdapter.InterstitialDisplayed();
        }
    } catch (const std::exception& error) {
        // An interstitial request never fails towards its caller: a broken show counts as not shown.
        _logger->error("ShowInterstitial failed: {0}", error.what());
        shown = false;
    } catch (...) {
        _logger->error("ShowInterstitial failed");
        shown = false;
    }
    // The flag tells whether SetLoadingAd returned; a failure while waiting for consent has no
    // curtain to remove.
    if (curtain) _adsUiActions.SetLoadingAdComplete();
    _isShowing = false;
    // Runs after _isShowing is cleared, so the callback can request another interstitial without
    // being refused as a second show.
    Complete(onComplete, shown);
}

}  // namespace corvane
