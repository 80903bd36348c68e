#pragma once

#include <string>

namespace corvane {

// The headless run's analytics line: whether the attribution SDK started (or is disabled for want of
// consent), how many events and ad-revenue records it took, and the lifetime value in US dollars.
class AnalyticsSummary {
public:
    // "attribution: started|disabled|not started, A events; ltv X" with X to four decimals.
    static std::string Line();
    // What reached the analytics and social stand-ins in this run: "outside services received: analytics E
    // events, P user properties, user id set|unset; social S events".
    static std::string OutsideLine();
};

}  // namespace corvane
