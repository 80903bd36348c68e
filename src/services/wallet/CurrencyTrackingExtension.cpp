/*
 * Turns a currency change into a debug line and a Firebase event, handed to the tracking as two
 * callbacks in one call. The public methods choose only the wording and the event name; Track
 * builds both reports.
 */
#include "services/wallet/CurrencyTrackingExtension.hpp"

#include <vector>

#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

namespace {

// The amount word is a parameter because the two log lines differ in case: "Amount" for a receipt,
// "amount" for a spend.
void Track(ITracking& tracking, const char* operation, const char* amountWord, const char* event,
           const std::string& trigger, int32_t amount, int32_t balance, const std::string& details,
           const std::string& currencyType) {
    // A spend of 50 with the trigger "shop" reads "TrackCurrencySpend Trigger: shop amount: 50".
    const std::string line =
        std::string(operation) + " Trigger: " + trigger + " " + amountWord + ": " + std::to_string(amount);
    const std::string name = event;
    // The callbacks capture copies, not references to the parameters, so they do not depend on
    // this call's arguments staying alive.
    tracking.Track({
        [line](ITracking& t) { t.Logger().Debug(line); },
        [=](ITracking& t) {
            t.LogFirebaseEvent(1, name,
                               std::vector<sdk::Parameter>{{"location", trigger},
                                                           {"amount", amount},
                                                           {"balance", balance},
                                                           {"details", details},
                                                           {"currency_type", currencyType}});
        },
    });
}

}  // namespace

// The balance is passed on as given, so the caller credits the wallet first and hands in the new
// amount.
void CurrencyTrackingExtension::TrackCurrencyReceived(ITracking& tracking, const std::string& trigger, int32_t amount,
                                                      int32_t balance, const std::string& details,
                                                      const std::string& currencyType) {
    Track(tracking, "TrackCurrencyReceived", "Amount", "currency_receive", trigger, amount, balance, details,
          currencyType);
}

void CurrencyTrackingExtension::TrackCurrencySpend(ITracking& tracking, const std::string& trigger, int32_t amount,
                                                   int32_t balance, const std::string& details,
                                                   const std::string& currencyType) {
    Track(tracking, "TrackCurrencySpend", "amount", "currency_spend", trigger, amount, balance, details, currencyType);
}

}  // namespace corvane
