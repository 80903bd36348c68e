#pragma once

#include "services/ads/IAdsConsentService.hpp"

namespace corvane {

// A platform without a tracking-consent alert: nothing to wait for before an ad.
class ImmediateAdsConsentService : public IAdsConsentService {
public:
    async::Task<void> AssertConsentAlert() override { co_return; }
};

}  // namespace corvane
