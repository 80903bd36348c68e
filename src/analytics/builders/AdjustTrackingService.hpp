#pragma once

#include <string_view>
#include <vector>

#include "analytics/builders/IAdjustTrackingEventBuilder.hpp"

namespace corvane {

class ITrackingEventBlocker;

// The attribution SDK back end of the event builders.
class AdjustTrackingService final : public IAdjustTracking {
public:
    void Initialize(std::vector<ITrackingEventBlocker*> blockers);

    IAdjustTrackingEventBuilder& EventBuilder() override;
    IAdjustTrackingEventBuilder& EventBuilder(std::string_view eventName) override;
};

}  // namespace corvane
