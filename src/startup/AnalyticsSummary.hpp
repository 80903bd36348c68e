#pragma once

#include <string>

namespace corvane {

// The headless run's analytics line: whether the attribution SDK started (or is disabled for want of
// consent), how many events and ad-revenue records it took, and the lifetime value in US dollars.
class AnalyticsSummary {
public:
    // "attribution: started|disabled|not started, A events; ltv X" with X to four decimals.
    static std::string Line();
};

}  // namespace corvane
