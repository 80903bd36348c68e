#pragma once

#include "services/ads/IAggregatedAdRevenueService.hpp"

namespace corvane {

// Adds up the revenue it is given (single precision) and reports nothing.
class SummingAggregatedAdRevenueService : public IAggregatedAdRevenueService {
public:
    void AddAggregatedAdRevenue(float revenue) override {
        _total += revenue;
        ++_count;
    }
    float Total() const { return _total; }
    int Count() const { return _count; }

private:
    float _total = 0.0f;
    int _count = 0;
};

}  // namespace corvane
