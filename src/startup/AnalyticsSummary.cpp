/*
 * Formats two one-line reports from counts that the analytics SDK wrappers and the lifetime value
 * service hold themselves. Nothing is stored here, so a line shows the state at the moment of the
 * call.
 */
#include "startup/AnalyticsSummary.hpp"

#include <cstdio>

#include "sdk/analytics/Adjust.hpp"
#include "sdk/analytics/FacebookAppEvents.hpp"
#include "sdk/analytics/FirebaseAnalytics.hpp"
#include "services/ltv/LtvService.hpp"

namespace corvane {

std::string AnalyticsSummary::Line() {
    const char* state = !sdk::Adjust::IsStarted() ? "not started" : sdk::Adjust::isEnabled() ? "started" : "disabled";
    // The instance is asked for once it is known to exist; a run that ends before that prints "ltv
    // 0.0000".
    const double ltv = LtvService::HasInstance() ? LtvService::Instance().Ltv() : 0.0;
    char text[160];
    std::snprintf(text, sizeof text, "attribution: %s, %zu events; ltv %.4f", state,
                  sdk::Adjust::TrackedEvents().size(), ltv);
    return text;
}

std::string AnalyticsSummary::OutsideLine() {
    char text[200];
    std::snprintf(text, sizeof text,
                  "outside services received: analytics %zu events, %zu user properties, user id %s; social %zu events",
                  sdk::FirebaseAnalytics::LoggedEvents().size(), sdk::FirebaseAnalytics::UserPropertyCalls().size(),
                  sdk::FirebaseAnalytics::UserId() ? "set" : "unset", sdk::FacebookAppEvents::LoggedEvents().size());
    return text;
}

}  // namespace corvane
