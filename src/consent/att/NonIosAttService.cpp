/*
 * Answers tracking questions without a system prompt: the stored status starts as NotRequired, a
 * request is answered with Authorized, and a conversion value goes to the log.
 */
#include "consent/att/NonIosAttService.hpp"

#include "engine/Console.hpp"
#include "services/logging/LogText.hpp"

namespace corvane {

NonIosAttService::NonIosAttService(Contexts& contexts, ITracking* tracking) : AttService(contexts, tracking) {
    TrackingAuthorizationCurrentStatus(TrackingAuthorizationStatus::NotRequired);
}

void NonIosAttService::RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> callback) {
    engine::Console::Log("RequestTrackingAuthorization");
    // The callback runs inside this call, so the caller must be ready for the answer before the
    // method returns.
    if (callback) callback(TrackingAuthorizationStatus::Authorized);
}

void NonIosAttService::UpdateConversionValue(int conversionValue, const std::string& conversionValueCoarse) {
    Logger.Info("conversionValue: " + std::to_string(conversionValue) +
                ", conversionValueCoarse: " + LogText::Escape(conversionValueCoarse));
}

}  // namespace corvane
