/*
 * Collects the parameters, ids and revenue of one attribution event and passes them to the SDK
 * when it is sent. The setters only store copies and return the builder for chaining. The base
 * class drives the rest: after the blockers and the OnSend callbacks it calls ValidateBuilder,
 * then TriggerTrackingSDK, and on the way back to the pool ResetBuilder.
 */
#include "analytics/builders/AdjustEventBuilder.hpp"

#include "sdk/analytics/Adjust.hpp"
#include "services/extensions/InvariantText.hpp"

namespace corvane {

namespace {

// Overwrites the value of a key already present, else appends, so keys stay unique and keep their
// first position: a=1, b=2, a=3 leaves a=3, b=2. The linear search relies on lists being short.
void Put(AdjustEventBuilder::Parameters& parameters, std::string_view key, std::string_view value) {
    for (auto& [name, text] : parameters) {
        if (name == key) {
            text.assign(value);
            return;
        }
    }
    parameters.emplace_back(std::string(key), std::string(value));
}

void Remove(AdjustEventBuilder::Parameters& parameters, std::string_view key) {
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        if (it->first == key) {
            // Erasing invalidates the iterator, so the loop must end here; one match is enough
            // because Put keeps keys unique. An absent key changes nothing.
            parameters.erase(it);
            return;
        }
    }
}

}  // namespace

void AdjustEventBuilder::Initialize(std::vector<ITrackingEventBlocker*> blockers) {
    InitializeBase(std::move(blockers));
}

void AdjustEventBuilder::StaticReload() { StaticReloadBase(); }

IAdjustTrackingEventBuilder& AdjustEventBuilder::AddParameter(std::string_view key, std::string_view value) {
    Put(_callbackParameters, key, value);
    return *this;
}

IAdjustTrackingEventBuilder& AdjustEventBuilder::RemoveParameter(std::string_view key) {
    Remove(_callbackParameters, key);
    return *this;
}

IAdjustTrackingEventBuilder& AdjustEventBuilder::AddPartnerParameter(std::string_view key, std::string_view value) {
    Put(_partnerParameters, key, value);
    return *this;
}

IAdjustTrackingEventBuilder& AdjustEventBuilder::RemovePartnerParameter(std::string_view key) {
    Remove(_partnerParameters, key);
    return *this;
}

IAdjustTrackingEventBuilder& AdjustEventBuilder::SetRevenue(double amount, std::string_view currency) {
    _revenueAmount = amount;
    _revenueCurrency.assign(currency);
    // A separate flag marks the revenue as set, so an amount of 0 is still sent. A second call
    // replaces both amount and currency.
    _isRevenueUsed = true;
    return *this;
}

IAdjustTrackingEventBuilder& AdjustEventBuilder::SetTransactionId(std::string_view id) {
    _transactionId.assign(id);
    return *this;
}

IAdjustTrackingEventBuilder& AdjustEventBuilder::SetCallbackId(std::string_view id) {
    _callbackId.assign(id);
    return *this;
}

// Runs after the OnSend callbacks, so a name set there still counts. Returning false skips the SDK
// call and the OnComplete callbacks, and the builder still goes back to the pool.
bool AdjustEventBuilder::ValidateBuilder() {
    if (EventName.empty()) {
        Logger().Error("Event Builder Validation Failed. Reason: EventName was not set.");
        return false;
    }
    // Only a warning: the event is sent all the same. Revenue and ids don't count as parameters
    // here.
    if (_callbackParameters.empty() && _partnerParameters.empty())
        Logger().Warn(
            "Event Builder Validation Warning. This event has no parameters, this may not be intended behaviour.");
    return true;
}

// Called by Return before the builder becomes idle. A field added to this class must be reset here
// too, or its value would leak into the next event that takes this builder from the pool.
void AdjustEventBuilder::ResetBuilder() {
    EventBuilderBase::ResetBuilder();
    _callbackParameters.clear();
    _partnerParameters.clear();
    _transactionId.clear();
    _callbackId.clear();
    _revenueAmount = 0.0;
    _revenueCurrency.clear();
    _isRevenueUsed = false;
}

void AdjustEventBuilder::TriggerTrackingSDK() {
    sdk::AdjustEvent event(EventName);
    for (const auto& [key, value] : _callbackParameters) event.addCallbackParameter(key, value);
    for (const auto& [key, value] : _partnerParameters) event.addPartnerParameter(key, value);
    // An empty id means not set, so setting an id to empty text is the same as leaving it out.
    if (!_callbackId.empty()) event.setCallbackId(_callbackId);
    if (!_transactionId.empty()) event.setTransactionId(_transactionId);
    if (_isRevenueUsed) event.setRevenue(_revenueAmount, _revenueCurrency);
    sdk::Adjust::trackEvent(event);
}

// Lists only what is set, mirroring the conditions in TriggerTrackingSDK, so the verbose log line
// matches what was sent.
std::string AdjustEventBuilder::ToString() const {
    std::string text = "EventName: " + EventName;
    if (!LogMessage.empty()) text += "\nLogMessage: " + LogMessage;
    if (!_callbackId.empty()) text += "\nCallbackId: " + _callbackId;
    if (!_transactionId.empty()) text += "\nTransactionId: " + _transactionId;
    if (_isRevenueUsed) text += "\nRevenue: " + InvariantText::Double(_revenueAmount) + " " + _revenueCurrency;
    if (!_callbackParameters.empty()) {
        text += "\nParameters:";
        for (const auto& [key, value] : _callbackParameters) text += "\n" + key + ": " + value;
    }
    if (!_partnerParameters.empty()) {
        text += "\nPartner Parameters:";
        for (const auto& [key, value] : _partnerParameters) text += "\n" + key + ": " + value;
    }
    return text;
}

}  // namespace corvane
