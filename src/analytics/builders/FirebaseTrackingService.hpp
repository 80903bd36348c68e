#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "analytics/builders/IFirebaseTrackingEventBuilder.hpp"

namespace corvane {

class IFirebaseAnalyticsProxy;
class ITrackingEventBlocker;

// The Firebase back end of the event builders.
class FirebaseTrackingService final : public IFirebaseTracking {
public:
    void Initialize(std::shared_ptr<IFirebaseAnalyticsProxy> proxy, std::vector<ITrackingEventBlocker*> blockers);

    IFirebaseTrackingEventBuilder& EventBuilder() override;
    IFirebaseTrackingEventBuilder& EventBuilder(std::string_view eventName) override;
    // Sets the user property once every blocker has let it go.
    IFirebaseTracking& SetFirebaseUserProperty(std::string_view name, std::string_view value) override;

private:
    std::shared_ptr<IFirebaseAnalyticsProxy> _proxy;
    std::vector<ITrackingEventBlocker*> _blockers;
};

}  // namespace corvane
