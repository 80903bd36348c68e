#pragma once

#include <string_view>
#include <vector>

#include "analytics/builders/IFacebookTrackingEventBuilder.hpp"

namespace corvane {

class ITrackingEventBlocker;

// The social SDK back end of the event builders.
class FacebookTrackingService final : public IFacebookTracking {
public:
    void Initialize(std::vector<ITrackingEventBlocker*> blockers);

    IFacebookTrackingEventBuilder& EventBuilder() override;
    IFacebookTrackingEventBuilder& EventBuilder(std::string_view eventName) override;
};

}  // namespace corvane
