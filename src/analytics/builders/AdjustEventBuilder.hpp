/*
 * Declares the pooled builder for attribution SDK events, whose setters fill the fields that the
 * base class later has validated, sent and reset.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/builders/EventBuilderBase.hpp"
#include "analytics/builders/IAdjustTrackingEventBuilder.hpp"

namespace corvane {

// An attribution SDK event: the event name is its token; parameters are callback parameters, and partner
// parameters, revenue, a transaction id and a callback id may be added.
class AdjustEventBuilder final : public EventBuilderBase<AdjustEventBuilder, IAdjustTrackingEventBuilder> {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Registers the class for static resets and replaces the blocker list. The blockers are not
    // owned and must outlive every send that offers them an event.
    static void Initialize(std::vector<ITrackingEventBlocker*> blockers);
    // Also frees builders that are taken but not sent, so a reference still held from Get dangles
    // afterwards.
    static void StaticReload();

    IAdjustTrackingEventBuilder& AddParameter(std::string_view key, std::string_view value) override;
    IAdjustTrackingEventBuilder& RemoveParameter(std::string_view key) override;
    IAdjustTrackingEventBuilder& AddPartnerParameter(std::string_view key, std::string_view value) override;
    IAdjustTrackingEventBuilder& RemovePartnerParameter(std::string_view key) override;
    IAdjustTrackingEventBuilder& SetRevenue(double amount, std::string_view currency) override;
    IAdjustTrackingEventBuilder& SetTransactionId(std::string_view id) override;
    IAdjustTrackingEventBuilder& SetCallbackId(std::string_view id) override;

    // The list is emptied when the builder returns to the pool, so read it before the send ends.
    const Parameters& CallbackParameters() const { return _callbackParameters; }
    const Parameters& PartnerParameters() const { return _partnerParameters; }

    std::string ToString() const override;

protected:
    bool ValidateBuilder() override;
    void ResetBuilder() override;
    void TriggerTrackingSDK() override;

private:
    // The base needs this to construct builders in Get and to call the protected ResetBuilder in
    // Return.
    friend class EventBuilderBase<AdjustEventBuilder, IAdjustTrackingEventBuilder>;
    AdjustEventBuilder() = default;

    // A vector of pairs keeps insertion order; unique keys are ensured by the setters, not by the
    // type.
    Parameters _callbackParameters;
    Parameters _partnerParameters;
    std::string _transactionId;
    std::string _callbackId;
    double _revenueAmount = 0.0;
    std::string _revenueCurrency;
    bool _isRevenueUsed = false;
};

}  // namespace corvane
