#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// One event of the attribution SDK: its event token, callback and partner parameters (in the order they
// were added), revenue, transaction id and callback id.
class AdjustEvent {
public:
    explicit AdjustEvent(std::string eventToken) : eventToken_(std::move(eventToken)) {}

    void addCallbackParameter(std::string key, std::string value) {
        callbackParameters_.emplace_back(std::move(key), std::move(value));
    }
    void addPartnerParameter(std::string key, std::string value) {
        partnerParameters_.emplace_back(std::move(key), std::move(value));
    }
    void setRevenue(double amount, std::string currency) {
        revenue_ = amount;
        currency_ = std::move(currency);
    }
    void setTransactionId(std::string id) { transactionId_ = std::move(id); }
    void setCallbackId(std::string id) { callbackId_ = std::move(id); }

    const std::string& eventToken() const { return eventToken_; }
    const std::vector<std::pair<std::string, std::string>>& callbackParameters() const { return callbackParameters_; }
    const std::vector<std::pair<std::string, std::string>>& partnerParameters() const { return partnerParameters_; }
    const std::optional<double>& revenue() const { return revenue_; }
    const std::string& currency() const { return currency_; }
    const std::string& transactionId() const { return transactionId_; }
    const std::string& callbackId() const { return callbackId_; }

private:
    std::string eventToken_;
    std::vector<std::pair<std::string, std::string>> callbackParameters_;
    std::vector<std::pair<std::string, std::string>> partnerParameters_;
    std::optional<double> revenue_;
    std::string currency_;
    std::string transactionId_;
    std::string callbackId_;
};

// One ad-revenue record of the attribution SDK: the source, the revenue with its currency, and the
// network, ad unit and placement.
class AdjustAdRevenue {
public:
    explicit AdjustAdRevenue(std::string source) : source_(std::move(source)) {}
    void setRevenue(double amount, std::string currency) {
        revenue_ = amount;
        currency_ = std::move(currency);
    }
    void setAdRevenueNetwork(std::string value) { network_ = std::move(value); }
    void setAdRevenueUnit(std::string value) { unit_ = std::move(value); }
    void setAdRevenuePlacement(std::string value) { placement_ = std::move(value); }

    const std::string& source() const { return source_; }
    double revenue() const { return revenue_; }
    const std::string& currency() const { return currency_; }
    const std::string& network() const { return network_; }
    const std::string& unit() const { return unit_; }
    const std::string& placement() const { return placement_; }

private:
    std::string source_;
    double revenue_ = 0.0;
    std::string currency_;
    std::string network_;
    std::string unit_;
    std::string placement_;
};

// Stand-in of the attribution SDK's event tracking: every tracked event is recorded in order (capped like
// the other analytics stand-ins). Nothing leaves the process. Any thread may call.
class Adjust {
public:
    static constexpr std::size_t recordLimit = 10000;

    static void trackEvent(const AdjustEvent& event);
    static void trackAdRevenue(const AdjustAdRevenue& record);
    static std::vector<AdjustAdRevenue> TrackedAdRevenues();

    static std::vector<AdjustEvent> TrackedEvents();
    static void ClearRecords();
    static void Reset();
};

}  // namespace sdk
