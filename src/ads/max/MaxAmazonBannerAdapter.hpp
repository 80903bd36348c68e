#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ads/max/ICustomMaxBannerAdsAdapter.hpp"
#include "ads/max/MaxAmazonAnswers.hpp"

namespace spdlog {
class logger;
}
namespace sdk {
class AmazonAdRequest;
}

namespace corvane {

// A banner bid of the configured size for the banner slot, asked for at every call; the answer (the bid or
// the error) is attached to the banner's ad unit and the completion called with whether it was a bid.
class MaxAmazonBannerAdapter : public ICustomMaxBannerAdsAdapter {
public:
    MaxAmazonBannerAdapter(std::string bannerAdSlotId, std::pair<int, int> bannerSize,
                           MainThreadDispatcher* dispatcher);

    void LoadBannerAd(const std::string& bannerAdUnitId, std::function<void(bool)> loadingCompleted,
                      bool forceReinitialization) override;

private:
    std::shared_ptr<spdlog::logger> _logger;
    std::string _bannerAdSlotId;
    std::pair<int, int> _bannerSize;
    std::shared_ptr<sdk::AmazonAdRequest> _bannerAdRequest;
    MaxAmazonAnswers _answers;
};

}  // namespace corvane
