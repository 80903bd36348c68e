#pragma once

#include <string>
#include <utility>

#include "ads/max/ICustomMaxAdsAdapter.hpp"

namespace corvane {

// Starts the pre-bid SDK with the application's id and tells it that the mediation SDK serves the bids.
class MaxAmazonAdsAdapter : public ICustomMaxAdsAdapter {
public:
    explicit MaxAmazonAdsAdapter(std::string amazonAppId) : _amazonAppId(std::move(amazonAppId)) {}
    void Initialize() override;

private:
    std::string _amazonAppId;
};

}  // namespace corvane
