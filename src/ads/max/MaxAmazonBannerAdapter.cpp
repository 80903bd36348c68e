/*
 * Asks the pre-bid SDK for a new banner bid at each call and reports the outcome through a
 * completion. Either answer is posted through the shared answer object, attached to the ad unit
 * and only then passed on, so whoever creates the banner in the completion finds the parameter
 * already set.
 */
#include "ads/max/MaxAmazonBannerAdapter.hpp"

#include "sdk/ads/AmazonAds.hpp"
#include "sdk/ads/MaxSdk.hpp"
#include "services/logging/LogManager.hpp"

namespace corvane {

MaxAmazonBannerAdapter::MaxAmazonBannerAdapter(std::string bannerAdSlotId, std::pair<int, int> bannerSize,
                                               MainThreadDispatcher* dispatcher)
    : _logger(LogManager::GetLogger<MaxAmazonBannerAdapter>()),
      _bannerAdSlotId(std::move(bannerAdSlotId)),
      _bannerSize(bannerSize),
      _answers(dispatcher) {}

void MaxAmazonBannerAdapter::LoadBannerAd(const std::string& bannerAdUnitId, std::function<void(bool)> loadingCompleted,
                                          bool /*forceReinitialization*/) {
    // Replaces the request of the previous call, so the member holds only the latest one.
    _bannerAdRequest =
        sdk::AmazonAds::Instance().CreateBannerRequest(_bannerSize.first, _bannerSize.second, _bannerAdSlotId);
    // Shared, because both handlers need the same completion and only one copy was moved in.
    auto completed = std::make_shared<std::function<void(bool)>>(std::move(loadingCompleted));
    // The handlers capture no `this`, only the poster and values; once the adapter is gone the
    // completion is not called.
    const MaxAmazonAnswers::Post post = _answers.Poster();
    _bannerAdRequest->OnFailedWithError([post, bannerAdUnitId, completed](const sdk::AmazonAdError& error) {
        post([bannerAdUnitId, completed, error] {
            sdk::MaxSdk::Instance().SetLocalExtraParameter("banner", bannerAdUnitId, MaxAmazonAnswers::ErrorKey,
                                                           error.NativeObject);
            if (*completed) (*completed)(false);
        });
    });
    _bannerAdRequest->OnSuccess([post, bannerAdUnitId, completed](const sdk::AmazonAdResponse& response) {
        post([bannerAdUnitId, completed, response] {
            sdk::MaxSdk::Instance().SetLocalExtraParameter("banner", bannerAdUnitId, MaxAmazonAnswers::ResponseKey,
                                                           response.NativeObject);
            if (*completed) (*completed)(true);
        });
    });
    // Comes after both handlers are set, so that no answer can be missed.
    _bannerAdRequest->LoadAd();
}

}  // namespace corvane
