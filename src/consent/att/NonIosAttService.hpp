#pragma once

#include "consent/att/AttService.hpp"

namespace corvane {

// The tracking authorisation of a platform without a prompt: tracking is always authorised, the prompt
// answers at once, and the conversion value is only logged.
class NonIosAttService final : public AttService {
public:
    NonIosAttService(Contexts& contexts, ITracking* tracking);

    TrackingAuthorizationStatus GetTrackingAuthorizationStatus() const override {
        return TrackingAuthorizationStatus::Authorized;
    }
    bool TrackingAuthorizationRequired() const override { return false; }
    void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> callback) override;
    void UpdateConversionValue(int conversionValue, const std::string& conversionValueCoarse) override;
    std::string GetCurrentPlatform() const override { return "android"; }
};

}  // namespace corvane
