#pragma once

#include <cstdint>
#include <string>

namespace corvane {

class ITracking;

// The economy's receipt and spend reports: a debug line, then "currency_receive" or "currency_spend" with
// "location" (the trigger), "amount", "balance" (after the change), "details" and "currency_type".
class CurrencyTrackingExtension {
public:
    static constexpr const char* SoftCurrency = "SoftCurrency";

    static void TrackCurrencyReceived(ITracking& tracking, const std::string& trigger, int32_t amount, int32_t balance,
                                      const std::string& details, const std::string& currencyType = SoftCurrency);
    static void TrackCurrencySpend(ITracking& tracking, const std::string& trigger, int32_t amount, int32_t balance,
                                   const std::string& details, const std::string& currencyType = SoftCurrency);
};

}  // namespace corvane
