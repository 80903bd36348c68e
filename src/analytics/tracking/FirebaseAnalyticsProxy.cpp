/*
 * Forwards events and user properties straight to the static Firebase Analytics calls, with no
 * consent check or queue of its own.
 */
#include "analytics/tracking/FirebaseAnalyticsProxy.hpp"

#include "sdk/analytics/FirebaseAnalytics.hpp"

namespace corvane {

void FirebaseAnalyticsProxy::LogEvent(std::string_view name, const std::vector<sdk::Parameter>& parameters) {
    sdk::FirebaseAnalytics::LogEvent(name, parameters);
}

void FirebaseAnalyticsProxy::SetUserProperty(std::string_view key, std::string_view value) {
    sdk::FirebaseAnalytics::SetUserProperty(key, value);
}

}  // namespace corvane
