/*
 * Forwards to the AdjustEventBuilder pool and keeps no state of its own; each EventBuilder call
 * takes a builder, which is to be finished with Send.
 */
#include "analytics/builders/AdjustTrackingService.hpp"

#include <utility>

#include "analytics/builders/AdjustEventBuilder.hpp"

namespace corvane {

void AdjustTrackingService::Initialize(std::vector<ITrackingEventBlocker*> blockers) {
    AdjustEventBuilder::Initialize(std::move(blockers));
}

IAdjustTrackingEventBuilder& AdjustTrackingService::EventBuilder() { return AdjustEventBuilder::Get(); }

IAdjustTrackingEventBuilder& AdjustTrackingService::EventBuilder(std::string_view eventName) {
    return AdjustEventBuilder::Get().SetEventName(eventName);
}

}  // namespace corvane
