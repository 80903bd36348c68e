/*
 * Keeps no state of its own: the blockers go to the static set-up of FaceBookEventBuilder and
 * builders come from its static Get, so nothing depends on the service instance.
 */
#include "analytics/builders/FacebookTrackingService.hpp"

#include <utility>

#include "analytics/builders/FaceBookEventBuilder.hpp"

namespace corvane {

void FacebookTrackingService::Initialize(std::vector<ITrackingEventBlocker*> blockers) {
    FaceBookEventBuilder::Initialize(std::move(blockers));
}

IFacebookTrackingEventBuilder& FacebookTrackingService::EventBuilder() { return FaceBookEventBuilder::Get(); }

IFacebookTrackingEventBuilder& FacebookTrackingService::EventBuilder(std::string_view eventName) {
    return FaceBookEventBuilder::Get().SetEventName(eventName);
}

}  // namespace corvane
