/*
 * Builds a Firebase event as an ordered list of named parameters and logs it through one proxy
 * shared by the builders. A builder's index is stored first; the calls that add a value then all
 * go through Store, which keeps names unique. ValidateBuilder checks the proxy and the name, and
 * TriggerTrackingSDK passes the list on. ResetBuilder moves the parameters to a spare list, from
 * which Store fills the next event.
 */
#include "analytics/builders/FirebaseEventBuilder.hpp"

#include <cstdio>
#include <type_traits>
#include <utility>
#include <variant>

#include "analytics/tracking/IFirebaseAnalyticsProxy.hpp"

namespace corvane {

namespace {

// Returned by reference so that Initialize and StaticReload can replace the pointer for all
// builders at once.
std::shared_ptr<IFirebaseAnalyticsProxy>& Proxy() {
    static std::shared_ptr<IFirebaseAnalyticsProxy> proxy;
    return proxy;
}

int32_t& Index() {
    static int32_t index = 0;
    return index;
}

std::string ValueText(const sdk::Parameter& parameter) {
    return std::visit(
        [](const auto& value) -> std::string {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return value;
            } else {
                // Doubles come out with six decimals: 0.5 reads "0.500000".
                return std::to_string(value);
            }
        },
        parameter.GetValue());
}

}  // namespace

void FirebaseEventBuilder::Initialize(std::shared_ptr<IFirebaseAnalyticsProxy> proxy,
                                      std::vector<ITrackingEventBlocker*> blockers) {
    Proxy() = std::move(proxy);
    InitializeBase(std::move(blockers));
}

// Leaves Index alone, so the numbering goes on after a reload; validation fails until Initialize
// supplies a proxy again.
void FirebaseEventBuilder::StaticReload() {
    StaticReloadBase();
    Proxy().reset();
}

int32_t FirebaseEventBuilder::EventIndex() { return Index(); }

void FirebaseEventBuilder::InitializeBuilder() {
    // Stored before the count goes up: the first builder gets 0, the second 1.
    Store(EventIndexParameterName, static_cast<int64_t>(Index()));
    ++Index();
}

template <class V>
void FirebaseEventBuilder::Store(std::string_view name, V value) {
    // This search before any append is what keeps names unique; Has and RemoveParameter rely on
    // that by stopping at the first match.
    for (sdk::Parameter& parameter : _parameters) {
        if (parameter.Name() == name) {
            parameter.SetValue(value);
            return;
        }
    }
    if (_spare.empty()) {
        if constexpr (std::is_same_v<V, std::string_view>) {
            _parameters.emplace_back(std::string(name), std::string(value));
        } else {
            _parameters.emplace_back(std::string(name), value);
        }
        return;
    }
    _parameters.push_back(std::move(_spare.back()));
    _spare.pop_back();
    // A recycled parameter may still hold the name and value of an earlier event, so both must be
    // overwritten.
    _parameters.back().SetName(name);
    _parameters.back().SetValue(value);
}

std::string FirebaseEventBuilder::GenericName() {
    char name[24];
    // The longest int32_t text has 11 characters, so "arg", the number and the terminator need at
    // most 15 of the 24 bytes. Removing a parameter does not turn the counter back: after "arg0"
    // and "arg1", the next is "arg2" even if "arg1" was removed.
    std::snprintf(name, sizeof name, "arg%d", _genericIndex++);
    return name;
}

bool FirebaseEventBuilder::Has(std::string_view name) const {
    for (const sdk::Parameter& parameter : _parameters)
        if (parameter.Name() == name) return true;
    return false;
}

IFirebaseTrackingEventBuilder& FirebaseEventBuilder::AddParameter(std::string_view name, std::string_view value) {
    if (_isGeneric) return AddGeneric(value);
    Store(name, value);
    return *this;
}

IFirebaseTrackingEventBuilder& FirebaseEventBuilder::AddParameter(std::string_view name, int64_t value) {
    if (_isGeneric) return AddGeneric(value);
    Store(name, value);
    return *this;
}

IFirebaseTrackingEventBuilder& FirebaseEventBuilder::AddParameter(std::string_view name, double value) {
    if (_isGeneric) return AddGeneric(value);
    Store(name, value);
    return *this;
}

IFirebaseTrackingEventBuilder& FirebaseEventBuilder::RemoveParameter(std::string_view name) {
    for (auto it = _parameters.begin(); it != _parameters.end(); ++it) {
        if (it->Name() == name) {
            // Must come before the erase, which destroys or overwrites this element; the erase
            // also invalidates the iterator, hence the break.
            _spare.push_back(std::move(*it));
            _parameters.erase(it);
            break;
        }
    }
    return *this;
}

IFirebaseTrackingEventBuilder& FirebaseEventBuilder::AddGeneric(std::string_view value) {
    // The temporary name lives until the statement ends, so the view that Store receives stays
    // valid throughout.
    Store(GenericName(), value);
    return *this;
}

IFirebaseTrackingEventBuilder& FirebaseEventBuilder::AddGeneric(int64_t value) {
    Store(GenericName(), value);
    return *this;
}

IFirebaseTrackingEventBuilder& FirebaseEventBuilder::AddGeneric(double value) {
    Store(GenericName(), value);
    return *this;
}

// Calls Store directly, as SetKey and SetStep do, so the fixed name holds on a generic builder too
// and no "arg" number is used up.
IFirebaseTrackingEventBuilder& FirebaseEventBuilder::SetVersion(int32_t version) {
    Store(VersionParameterName, static_cast<int64_t>(version));
    return *this;
}

// Affects later AddParameter calls only; parameters already stored keep their names.
IFirebaseTrackingEventBuilder& FirebaseEventBuilder::SetIsGeneric(bool isGeneric) {
    _isGeneric = isGeneric;
    return *this;
}

IFirebaseTrackingEventBuilder& FirebaseEventBuilder::SetKey(std::string_view key) {
    Store(KeyParameterName, key);
    return *this;
}

IFirebaseTrackingEventBuilder& FirebaseEventBuilder::SetStep(std::string_view step) {
    Store(StepParameterName, step);
    return *this;
}

bool FirebaseEventBuilder::ValidateBuilder() {
    LibraryLogger& logger = Logger();
    if (!Proxy()) {
        logger.Error("Event Builder Validation Failed. Reason: FirebaseAnalytics have not been set.");
        return false;
    }
    if (EventName.empty()) {
        logger.Error("Event Builder Validation Failed. Reason: EventName was not set.");
        return false;
    }
    // Numbered names alone do not identify a generic event, so it is refused unless both step and
    // key are present. The two checks after this one only warn.
    if (_isGeneric && (!Has(StepParameterName) || !Has(KeyParameterName))) {
        logger.Error(
            "Event Builder Validation Warning. Event is marked as generic, but does not have Step and Key "
            "specified.");
        return false;
    }
    if (_parameters.size() == 1 && _parameters.front().Name() == EventIndexParameterName)
        logger.Warn(
            "Event Builder Validation Warning. This event has no parameters, this may not be intended behaviour.");
    if (!Has(VersionParameterName))
        logger.Warn(
            "Event Builder Validation Warning. This event has no specified Version, this may not be intended "
            "behaviour.");
    return true;
}

void FirebaseEventBuilder::ResetBuilder() {
    EventBuilderBase::ResetBuilder();
    _isGeneric = false;
    _genericIndex = 0;
    // Going from back to front leaves the first parameter last in _spare, where Store takes from:
    // event_index, version, step are put away as step, version, event_index, so the next event's
    // index reuses the object that held this one's.
    while (!_parameters.empty()) {
        _spare.push_back(std::move(_parameters.back()));
        _parameters.pop_back();
    }
}

// Only the live parameters go out; those in _spare stay behind.
void FirebaseEventBuilder::TriggerTrackingSDK() { Proxy()->LogEvent(EventName, _parameters); }

std::string FirebaseEventBuilder::ToString() const {
    std::string text = "EventName: " + EventName;
    if (!LogMessage.empty()) text += "\nLogMessage: " + LogMessage;
    if (!_parameters.empty()) {
        text += "\nParameters:";
        for (const sdk::Parameter& parameter : _parameters)
            text += "\n" + parameter.Name() + ": " + ValueText(parameter);
    }
    return text;
}

}  // namespace corvane
