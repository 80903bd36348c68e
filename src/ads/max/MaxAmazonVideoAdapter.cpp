/*
 * Runs one video bid at a time for a slot and loads the ad through the mediation SDK once the bid
 * is answered. Two flags steer `Load`: a failed bid leaves both false, so the next call bids
 * again, while a success sends later calls straight to the load.
 */
#include "ads/max/MaxAmazonVideoAdapter.hpp"

#include <utility>

#include <spdlog/spdlog.h>

#include "sdk/ads/AmazonAds.hpp"
#include "sdk/ads/MaxSdk.hpp"

namespace corvane {

MaxAmazonVideoAdapter::MaxAmazonVideoAdapter(std::shared_ptr<spdlog::logger> logger, std::string slotId,
                                             const char* format, MainThreadDispatcher* dispatcher)
    : _logger(std::move(logger)), _slotId(std::move(slotId)), _format(format), _answers(dispatcher) {}

void MaxAmazonVideoAdapter::Load(const std::string& adUnitId) {
    if (_isInitializing) {
        _logger->warn(InFlightWarning());
        return;
    }
    if (_isSuccessfullyInitialized) {
        LogLoadAfterBid();
        LoadOnMax(adUnitId);
        return;
    }
    // Set before `LoadAd`, since an answer handled at once clears it; set afterwards, it would
    // stay true and block every later call.
    _isInitializing = true;
    std::shared_ptr<sdk::AmazonAdRequest> request =
        sdk::AmazonAds::Instance().CreateVideoRequest(VideoWidth, VideoHeight, _slotId);
    const MaxAmazonAnswers::Post post = _answers.Poster();
    // The answers run on the main thread, and only while this adapter lives.
    request->OnSuccess([this, post, adUnitId](const sdk::AmazonAdResponse& response) {
        post([this, adUnitId, response] {
            Answered(adUnitId, MaxAmazonAnswers::ResponseKey, response.NativeObject, true);
        });
    });
    request->OnFailedWithError([this, post, adUnitId](const sdk::AmazonAdError& error) {
        post([this, adUnitId, error] { Answered(adUnitId, MaxAmazonAnswers::ErrorKey, error.NativeObject, false); });
    });
    request->LoadAd();
}

void MaxAmazonVideoAdapter::Answered(const std::string& adUnitId, const char* key, const std::string& nativeObject,
                                     bool bid) {
    // The parameter must be in place before the load that is to use it.
    sdk::MaxSdk::Instance().SetLocalExtraParameter(_format, adUnitId, key, nativeObject);
    LoadOnMax(adUnitId);
    if (bid) _isSuccessfullyInitialized = true;
    // Cleared only after the load, so a `Load` call made from within it would still be refused.
    _isInitializing = false;
}

}  // namespace corvane
