#pragma once

#include <string_view>

#include "analytics/builders/ITrackingEventBuilder.hpp"

namespace corvane {

// An attribution event: the event name is its event token; AddParameter adds callback parameters.
class IAdjustTrackingEventBuilder : public ITrackingEventBuilder<IAdjustTrackingEventBuilder> {
public:
    virtual IAdjustTrackingEventBuilder& AddPartnerParameter(std::string_view key, std::string_view value) = 0;
    virtual IAdjustTrackingEventBuilder& RemovePartnerParameter(std::string_view key) = 0;
    virtual IAdjustTrackingEventBuilder& SetRevenue(double amount, std::string_view currency) = 0;
    virtual IAdjustTrackingEventBuilder& SetTransactionId(std::string_view id) = 0;
    virtual IAdjustTrackingEventBuilder& SetCallbackId(std::string_view id) = 0;
};

class IAdjustTracking : public ITrackingEventProvider<IAdjustTrackingEventBuilder> {};

}  // namespace corvane
