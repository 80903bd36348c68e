#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "async/Task.hpp"
#include "sdk/analytics/Parameter.hpp"

namespace sdk {

// Stand-in of the Firebase Analytics SDK: the calls the game makes, recorded in order so that tests (and a
// headless run) can read what would have been sent. Nothing leaves the process. Any thread may call.
// Records are capped: past recordLimit entries the oldest half is dropped, so a long run does not grow
// without end.
class FirebaseAnalytics {
public:
    struct Event {
        std::string Name;
        std::vector<Parameter> Parameters;
    };
    struct UserProperty {
        std::string Name;
        std::string Value;
    };

    static constexpr std::size_t recordLimit = 10000;

    // The SDK's predefined names used by the game.
    static constexpr const char* EventLogin = "login";
    static constexpr const char* ParameterMethod = "method";
    static constexpr const char* ParameterValue = "value";

    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
    static void LogEvent(std::string_view name);
    static void SetUserProperty(std::string_view name, std::string_view property);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetUserId(std::string_view userId);

    // What was recorded (copies, so that other threads may go on calling).
    static std::vector<Event> LoggedEvents();
    static std::vector<UserProperty> UserPropertyCalls();
    // The last value set for the property, when any.
    static std::optional<std::string> UserPropertyValue(std::string_view name);
    // Unset until the game sets it.
    static std::optional<bool> AnalyticsCollectionEnabled();
    static std::optional<std::string> UserId();

    // The installation's analytics instance id. The task completes on a worker thread, as the SDK's does (an
    // awaiting coroutine resumes on the main thread at the next frame); it fails when a test said so. Unless
    // set, the id is 32 random lower-case hexadecimal digits, the same for every ask until a reset.
    static async::Task<std::string> GetAnalyticsInstanceIdAsync();
    static void SetAnalyticsInstanceId(std::string id);
    // Later asks fail with std::runtime_error(message).
    static void FailAnalyticsInstanceId(std::string message);
    // While held, the workers wait before answering (an SDK that answers late); releasing lets them go.
    static void HoldAnalyticsInstanceId();
    static void ReleaseAnalyticsInstanceId();
    static std::size_t AnalyticsInstanceIdRequests();

    static void ClearRecords();
    // Back to a fresh SDK (registered with the engine's static reset on first use).
    static void Reset();
};

}  // namespace sdk
