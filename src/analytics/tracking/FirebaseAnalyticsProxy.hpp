#pragma once

#include "analytics/tracking/IFirebaseAnalyticsProxy.hpp"

namespace corvane {

// Passes every call unchanged to the Firebase Analytics SDK. Holds no state.
class FirebaseAnalyticsProxy final : public IFirebaseAnalyticsProxy {
public:
    void LogEvent(std::string_view name, const std::vector<sdk::Parameter>& parameters) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
};

}  // namespace corvane
