#pragma once

#include <string>

namespace corvane {

// The interstitial's pre-bid, asked for before each interstitial load.
class ICustomMaxInterstitialAdAdapter {
public:
    virtual ~ICustomMaxInterstitialAdAdapter() = default;
    virtual void LoadInterstitial(const std::string& interstitialUnitId) = 0;
};

}  // namespace corvane
