/*
 * Records each bridge call and picks its answer: one set by a test if the class and method match,
 * otherwise the desktop default. Class and method names are stored as indices into one name table
 * and arguments in one shared array, all behind a single mutex. The RuntimeBridgeClass methods go
 * through the same call path, then turn the answer into a typed result, and those that return one
 * throw when the answer is an error.
 */
#include "sdk/bridge/RuntimeBridge.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <cstdint>
#include <mutex>
#include <utility>

#include "engine/StaticReset.hpp"
#include "sdk/bridge/RuntimeBridgeObject.hpp"

namespace sdk {

namespace {

// The record is kept flat, with class and method names interned, so that recording a call copies no string.
struct Record {
    std::uint32_t className;
    std::uint32_t method;
    std::uint32_t firstArgument;  // into State::arguments
    std::uint32_t argumentCount;
};

struct Answer {
    std::uint32_t className;
    std::uint32_t method;
    BridgeValue value;
};

struct State {
    std::mutex mutex;
    // Entries are only appended, even across ClearRecords and Reset, since records and answers
    // refer to them by position.
    std::vector<std::string> names;
    std::vector<Record> records;
    std::vector<BridgeValue> arguments;
    std::vector<Answer> answers;

    // Linear search that returns the name's position, appending it when new. Equal names get the
    // same index, so calls and answers can be matched by comparing integers.
    std::uint32_t Intern(std::string_view name) {
        auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end()) found = names.emplace(names.end(), name);
        return static_cast<std::uint32_t>(found - names.begin());
    }

    // Drops the older half of the record when it is full.
    void MakeRoom() {
        // Reserved at the first call, so the record list does not reallocate on its way to the
        // limit. The argument array may still grow, as a call can carry several arguments.
        if (records.capacity() < RuntimeBridge::recordLimit) {
            records.reserve(RuntimeBridge::recordLimit);
            arguments.reserve(RuntimeBridge::recordLimit);
        }
        if (records.size() < RuntimeBridge::recordLimit) return;
        const std::size_t dropped = records.size() / 2;
        // Read before the erase below shifts the records. With first arguments 0, 2, 2, 5, two
        // records are dropped and firstKept is 2: two arguments go, and the remaining records are
        // rebased from 2 and 5 to 0 and 3.
        const std::uint32_t firstKept = records[dropped].firstArgument;
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(dropped));
        arguments.erase(arguments.begin(), arguments.begin() + firstKept);
        for (Record& record : records) record.firstArgument -= firstKept;
    }

    // Builds a call with its own copies of names and arguments, so it stays valid after the lock
    // is released and the record changes.
    BridgeCall ToCall(const Record& record) const {
        const auto first = arguments.begin() + record.firstArgument;
        return BridgeCall{names[record.className], names[record.method],
                          std::vector<BridgeValue>(first, first + record.argumentCount)};
    }
};

State& Shared() {
    static State state;
    return state;
}

std::unique_lock<std::mutex> Lock() {
    static std::once_flag registered;
    std::call_once(registered,
                   [] { engine::StaticReset::Register("sdk.RuntimeBridge", [] { RuntimeBridge::Reset(); }); });
    return std::unique_lock<std::mutex>(Shared().mutex);
}

}  // namespace

BridgeValue RuntimeBridge::Call(const std::string& className, std::string_view method,
                                std::initializer_list<BridgeValue> arguments) {
    auto lock = Lock();
    State& state = Shared();
    // Has to run before the argument array's size is read below, because dropping old records
    // shortens that array and would leave the new record's offset wrong.
    state.MakeRoom();
    const Record record{state.Intern(className), state.Intern(method),
                        static_cast<std::uint32_t>(state.arguments.size()),
                        static_cast<std::uint32_t>(arguments.size())};
    state.records.push_back(record);
    state.arguments.insert(state.arguments.end(), arguments.begin(), arguments.end());
    for (const Answer& answer : state.answers)
        if (answer.className == record.className && answer.method == record.method) return answer.value;
    // Runs with the mutex still held, so DeviceAnswer must not call anything that locks the bridge
    // again; std::mutex is not recursive.
    return DeviceAnswer(className, method);
}

// What the device's own plug-ins answer on the desktop when no test set an answer.
BridgeValue RuntimeBridge::DeviceAnswer(std::string_view className, std::string_view method) {
    if (className == "com.tavrine.stavoplugins.Locale" && method == "getCountry") {
        // The territory of the process locale: "de_DE.UTF-8" gives "DE"; a locale without one gives null.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(variable);
            // Unset and empty variables are passed over, but the first non-empty one decides: with
            // LC_ALL set to "C" the answer is null even if LANG names a territory.
            if (value == nullptr || *value == '\0') continue;
            std::string_view locale(value);
            // Cuts the encoding or modifier, so "de_DE@euro" becomes "de_DE"; without either, the
            // whole text stays.
            locale = locale.substr(0, locale.find_first_of(".@"));
            const std::size_t underscore = locale.find('_');
            // The territory must be two characters: "de_DE" gives 5 - 2 - 1 = 2. The npos test is
            // needed because the unsigned arithmetic wraps: for plain "de" the length check would
            // also come to 2, and "DE" would be returned as a country.
            if (underscore == std::string_view::npos || locale.size() - underscore - 1 != 2) return BridgeNull{};
            std::string country(locale.substr(underscore + 1));
            // The cast to unsigned char is required, as toupper is undefined for negative
            // character values.
            for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return country;
        }
        return BridgeNull{};
    }
    // The host activity exists; the desktop has no Google Play services to give an advertising id.
    if (className == RuntimeBridgeObject::PlayerClassName && method == "currentActivity")
        return std::string(RuntimeBridgeObject::ActivityClassName);
    if (className == RuntimeBridgeObject::AdvertisingIdClientClassName && method == "getAdvertisingIdInfo")
        return BridgeError{"Google Play services are not available on this device"};
    return BridgeValue{};
}

std::vector<BridgeCall> RuntimeBridge::Calls() {
    auto lock = Lock();
    const State& state = Shared();
    std::vector<BridgeCall> calls;
    calls.reserve(state.records.size());
    for (const Record& record : state.records) calls.push_back(state.ToCall(record));
    return calls;
}

// Compares the texts instead of interning them, so asking about an unknown name adds nothing to
// the table.
std::vector<BridgeCall> RuntimeBridge::CallsOf(std::string_view className, std::string_view method) {
    auto lock = Lock();
    const State& state = Shared();
    std::vector<BridgeCall> found;
    for (const Record& record : state.records)
        if (state.names[record.className] == className && state.names[record.method] == method)
            found.push_back(state.ToCall(record));
    return found;
}

void RuntimeBridge::SetAnswer(std::string_view className, std::string_view method, BridgeValue answer) {
    auto lock = Lock();
    State& state = Shared();
    // Interning here lets an answer be set before the class or method has ever been called.
    const std::uint32_t classId = state.Intern(className);
    const std::uint32_t methodId = state.Intern(method);
    for (Answer& existing : state.answers) {
        if (existing.className == classId && existing.method == methodId) {
            // Replacing in place keeps one answer per class and method, so the first match in Call
            // is also the latest one set.
            existing.value = std::move(answer);
            return;
        }
    }
    state.answers.push_back(Answer{classId, methodId, std::move(answer)});
}

void RuntimeBridge::ClearRecords() {
    auto lock = Lock();
    // Both lists go together because records index into the arguments. Answers set by tests stay.
    Shared().records.clear();
    Shared().arguments.clear();
}

void RuntimeBridge::Reset() {
    std::lock_guard<std::mutex> lock(Shared().mutex);
    State& state = Shared();
    state.records.clear();
    state.arguments.clear();
    // Unlike ClearRecords, this also forgets the answers, so later calls fall back to the desktop
    // defaults.
    state.answers.clear();
}

namespace {

void ThrowIfError(const BridgeValue& answer) {
    if (const auto* error = std::get_if<BridgeError>(&answer)) throw std::runtime_error(error->message);
}

}  // namespace

void RuntimeBridgeClass::CallStatic(std::string_view method, std::initializer_list<BridgeValue> arguments) const {
    // The answer is discarded, so an error answer does not throw here, unlike in the methods that
    // return a value.
    RuntimeBridge::Call(className_, method, arguments);
}

std::int64_t RuntimeBridgeClass::CallStaticInt64(std::string_view method,
                                                 std::initializer_list<BridgeValue> arguments) const {
    const BridgeValue answer = RuntimeBridge::Call(className_, method, arguments);
    ThrowIfError(answer);
    const std::int64_t* value = std::get_if<std::int64_t>(&answer);
    // Null or an answer of another kind gives 0; the value is not converted.
    return value ? *value : 0;
}

std::string RuntimeBridgeClass::CallStaticString(std::string_view method,
                                                 std::initializer_list<BridgeValue> arguments) const {
    BridgeValue answer = RuntimeBridge::Call(className_, method, arguments);
    ThrowIfError(answer);
    std::string* value = std::get_if<std::string>(&answer);
    return value ? std::move(*value) : std::string();
}

std::optional<std::string> RuntimeBridgeClass::CallStaticNullableString(
    std::string_view method, std::initializer_list<BridgeValue> arguments) const {
    BridgeValue answer = RuntimeBridge::Call(className_, method, arguments);
    ThrowIfError(answer);
    // Only an explicit null gives nullopt. An answer that is neither null nor text becomes a
    // present, empty string.
    if (std::holds_alternative<BridgeNull>(answer)) return std::nullopt;
    std::string* value = std::get_if<std::string>(&answer);
    return value ? std::optional<std::string>(std::move(*value)) : std::string();
}

namespace {

std::optional<RuntimeBridgeObject> ToObject(BridgeValue answer) {
    ThrowIfError(answer);
    // A text answer is taken as the object's type name, as with the activity class name that
    // currentActivity yields; other non-error answers mean no object.
    if (std::string* type = std::get_if<std::string>(&answer)) return RuntimeBridgeObject(std::move(*type));
    return std::nullopt;
}

}  // namespace

std::optional<RuntimeBridgeObject> RuntimeBridgeClass::GetStaticObject(std::string_view field) const {
    // A field read is recorded as a call without arguments, so it shows up in Calls, and SetAnswer
    // supplies its value with the field name as the method.
    return ToObject(RuntimeBridge::Call(className_, field, {}));
}

std::optional<RuntimeBridgeObject> RuntimeBridgeClass::CallStaticObject(
    std::string_view method, std::initializer_list<BridgeValue> arguments) const {
    return ToObject(RuntimeBridge::Call(className_, method, arguments));
}

}  // namespace sdk
