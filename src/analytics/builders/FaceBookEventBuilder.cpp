/*
 * Collects a name, typed parameters and an optional value for one Facebook app event and logs it
 * through the SDK when the base class sends it. Parameters keep their own type on the way to the
 * SDK and become text only in ToString, for verbose logging. The pool resets the builder after
 * use, so nothing set for one event reaches the next.
 */
#include "analytics/builders/FaceBookEventBuilder.hpp"

#include <variant>

#include "services/extensions/InvariantText.hpp"

namespace corvane {

namespace {

// Picks the text form at compile time from the type the variant holds. Whatever is not text, bool
// or double falls through to the integer form, so a new non-integer alternative needs its own
// branch.
std::string ValueText(const sdk::FacebookAppEvents::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, double>) {
                return InvariantText::Double(v);
            } else {
                return InvariantText::Int(v);
            }
        },
        value);
}

}  // namespace

void FaceBookEventBuilder::Initialize(std::vector<ITrackingEventBlocker*> blockers) {
    InitializeBase(std::move(blockers));
}

void FaceBookEventBuilder::StaticReload() { StaticReloadBase(); }

IFacebookTrackingEventBuilder& FaceBookEventBuilder::AddParameter(std::string_view key, std::string_view value) {
    // Wrapping the text in a Value selects the other overload, so both kinds of parameter are
    // stored by the same path.
    return AddParameter(key, sdk::FacebookAppEvents::Value(std::string(value)));
}

IFacebookTrackingEventBuilder& FaceBookEventBuilder::AddParameter(std::string_view key,
                                                                  const sdk::FacebookAppEvents::Value& value) {
    _parameters.Set(key, value);
    return *this;
}

IFacebookTrackingEventBuilder& FaceBookEventBuilder::RemoveParameter(std::string_view key) {
    _parameters.Remove(key);
    return *this;
}

IFacebookTrackingEventBuilder& FaceBookEventBuilder::SetValue(float value) {
    // The value is optional rather than zero by default, so SetValue(0) is sent as 0 while an
    // untouched builder sends no value.
    _value = value;
    return *this;
}

bool FaceBookEventBuilder::ValidateBuilder() {
    // The only check that stops the event; the two below just warn and let it go out.
    if (EventName.empty()) {
        Logger().Error("Event Builder Validation Failed. Reason: EventName was not set.");
        return false;
    }
    if (_parameters.empty())
        Logger().Warn(
            "Event Builder Validation Warning. This event has no parameters, this may not be intended behaviour.");
    // An unset value is skipped. For example, -0.5 warns, while 0 does not.
    if (_value && *_value < 0.0f)
        Logger().Warn(
            "Event Builder Validation Warning. Revenue Value is below zero, this may not be intended behaviour.");
    return true;
}

void FaceBookEventBuilder::ResetBuilder() {
    // The base part clears the name, message, callbacks and flags; the two fields of this class
    // must be cleared here.
    EventBuilderBase::ResetBuilder();
    _parameters.clear();
    _value.reset();
}

void FaceBookEventBuilder::TriggerTrackingSDK() {
    // An empty parameter set is passed as no parameters at all, and an unset value as an empty
    // optional.
    sdk::FacebookAppEvents::LogAppEvent(
        EventName, _value,
        _parameters.empty() ? std::nullopt : std::optional<sdk::FacebookAppEvents::Parameters>(_parameters));
}

std::string FaceBookEventBuilder::ToString() const {
    std::string text = "EventName: " + EventName;
    if (!LogMessage.empty()) text += "\nLogMessage: " + LogMessage;
    if (_value) text += "\nValue: " + InvariantText::Float(*_value);
    if (!_parameters.empty()) {
        text += "\nParameters:";
        for (const auto& [key, value] : _parameters) text += "\n" + key + ": " + ValueText(value);
    }
    return text;
}

}  // namespace corvane
