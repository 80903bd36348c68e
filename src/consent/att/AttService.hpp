#pragma once

#include <functional>
#include <string>

#include "model/ContextsDecl.hpp"
#include "model/types/TrackingAuthorizationStatus.hpp"
#include "consent/att/IAdsConsentService.hpp"
#include "services/logging/LibraryLogger.hpp"

namespace corvane {

class ITracking;

// The facade over the platform's tracking authorisation: its status, the prompt, the attribution conversion
// value and the platform's name. One is made per run by the consent-alert loader and published as `Instance`.
class AttService : public IAdsConsentService {
public:
    AttService(Contexts& contexts, ITracking* tracking);
    ~AttService() override;
    AttService(const AttService&) = delete;
    AttService& operator=(const AttService&) = delete;

    // The published service, null until the loader has made one.
    static AttService* Instance;

    // Shows the alert before an advertisement when the platform has a prompt not answered yet and the
    // configuration asks for it; completes at once otherwise.
    async::Task<void> AssertConsentAlert() override;

    virtual TrackingAuthorizationStatus GetTrackingAuthorizationStatus() const = 0;
    virtual bool TrackingAuthorizationRequired() const = 0;
    virtual void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> callback) = 0;
    virtual void UpdateConversionValue(int conversionValue, const std::string& conversionValueCoarse) = 0;
    virtual std::string GetCurrentPlatform() const = 0;

    // The last status a prompt reported; setting a different one calls OnTrackingAuthorizationStatusChanged.
    TrackingAuthorizationStatus TrackingAuthorizationCurrentStatus() const {
        return _trackingAuthorizationCurrentStatus;
    }
    void TrackingAuthorizationCurrentStatus(TrackingAuthorizationStatus value);

    ITracking* Tracking = nullptr;

protected:
    virtual void OnTrackingAuthorizationStatusChanged(TrackingAuthorizationStatus) {}

    LibraryLogger Logger;
    Contexts& _contexts;

private:
    TrackingAuthorizationStatus _trackingAuthorizationCurrentStatus = TrackingAuthorizationStatus::NotDetermined;
};

const char* ToString(TrackingAuthorizationStatus status);

}  // namespace corvane
