#pragma once

namespace corvane {

// Receives every paid ad impression's revenue (USD), to add it up per marketing channel.
class IAggregatedAdRevenueService {
public:
    virtual ~IAggregatedAdRevenueService() = default;
    virtual void AddAggregatedAdRevenue(float revenue) = 0;
};

}  // namespace corvane
