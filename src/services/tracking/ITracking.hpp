#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "sdk/analytics/Parameter.hpp"
#include "services/tracking/TrackingAction.hpp"

namespace corvane {

class ILogger;
class ITracking;
class ITrackingServiceConfig;

// The analytics hub every feature reports through. Actions handed to Track are held until the player's
// analytics consent is known and from then on run only while consent is given.
class ITracking {
public:
    virtual ~ITracking() = default;

    virtual ILogger& Logger() = 0;
    virtual const ITrackingServiceConfig& TrackingServiceConfig() const = 0;
    virtual void SetGdprConsent(bool consent) = 0;
    // Requests `url` (only with consent), then calls onComplete (when given) in every case.
    virtual void TrackAndRun(std::string_view url, std::function<void()> onComplete = nullptr) = 0;
    // Queues or runs each action in order; null actions are skipped.
    virtual void Track(std::span<const TrackingAction> actions) = 0;
    void Track(const std::vector<TrackingAction>& actions) { Track(std::span<const TrackingAction>(actions)); }
    void Track(std::initializer_list<TrackingAction> actions) {
        Track(std::span<const TrackingAction>(actions.begin(), actions.size()));
    }
    virtual void SetFirebaseUserProperty(std::string_view name, std::string_view property) = 0;
    // One Firebase event: the given parameters, then "version" and "event_index".
    virtual void LogFirebaseEvent(int32_t version, std::string_view name,
                                  const std::vector<sdk::Parameter>& parameters) = 0;
    virtual void LogFirebaseEvent(int32_t version, std::string_view name, std::string_view param,
                                  std::string_view value) = 0;
    virtual void LogFirebaseEvent(int32_t version, std::string_view name, std::string_view param, int32_t value) = 0;
    // Keeps a text literal a text parameter (it would otherwise be taken for the parameter list).
    void LogFirebaseEvent(int32_t version, std::string_view name, std::string_view param, const char* value) {
        LogFirebaseEvent(version, name, param, std::string_view(value));
    }

protected:
    ITracking() = default;
    ITracking(const ITracking&) = default;
    ITracking& operator=(const ITracking&) = default;
};

}  // namespace corvane
