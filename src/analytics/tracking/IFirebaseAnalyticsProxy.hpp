#pragma once

#include <string_view>
#include <vector>

#include "sdk/analytics/Parameter.hpp"

namespace corvane {

// Where the tracking sends Firebase events and user properties.
class IFirebaseAnalyticsProxy {
public:
    virtual ~IFirebaseAnalyticsProxy() = default;

    virtual void LogEvent(std::string_view name, const std::vector<sdk::Parameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
};

}  // namespace corvane
