#include "startup/AnalyticsSummary.hpp"

#include <cstdio>

#include "sdk/analytics/Adjust.hpp"
#include "services/ltv/LtvService.hpp"

namespace corvane {

std::string AnalyticsSummary::Line() {
    const char* state = !sdk::Adjust::IsStarted() ? "not started" : sdk::Adjust::isEnabled() ? "started" : "disabled";
    const double ltv = LtvService::HasInstance() ? LtvService::Instance().Ltv() : 0.0;
    char text[160];
    std::snprintf(text, sizeof text, "attribution: %s, %zu events; ltv %.4f", state,
                  sdk::Adjust::TrackedEvents().size(), ltv);
    return text;
}

}  // namespace corvane
