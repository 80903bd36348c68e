/*
 * Copies remote values into a configuration's fields, one key at a time. The Read overloads differ
 * only in the conversion they pass to Apply, which does the lookup and turns a failure into a log
 * line, so one bad value does not stop the reads that follow.
 */
#include "services/config/RemoteConfigReader.hpp"

#include <optional>
#include <stdexcept>

#include "engine/Console.hpp"
#include "engine/JsonNumber.hpp"
#include "model/Contexts.hpp"

namespace corvane {

// The pointer is borrowed from the Config context, so a reader built on it must not outlive the
// map held there.
const RemoteConfigValueMap* RemoteConfigReader::SharedValues() {
    Contexts& contexts = Contexts::sharedInstance();
    if (!contexts.config || !contexts.config->hasRemoteConfigValues()) return nullptr;
    return contexts.config->remoteConfigValues().Value.get();
}

namespace {

// One checked conversion for every reader: a value that does not fit is unreadable, never wrapped.
template <typename T, typename From>
T Checked(From value) {
    // For example, a remote 3000000000 does not fit int32_t, so this throws and Apply logs it.
    const std::optional<T> converted = engine::JsonNumber::Convert<T>(value);
    if (!converted) throw std::out_of_range("not " + engine::JsonNumber::Expected<T>());
    return *converted;
}

}  // namespace

void RemoteConfigReader::Apply(std::string_view key, std::string_view field,
                               const std::function<void(const sdk::ConfigValue&)>& store) const {
    try {
        // A null map takes the same path as a missing key: each read logs and its field keeps its
        // default.
        if (!values_) throw std::out_of_range("no remote values");
        auto it = values_->find(std::string(key));
        if (it == values_->end()) throw std::out_of_range("missing key");
        // The conversion throws before the assignment inside `store` happens, which is what leaves
        // the field untouched on failure.
        store(it->second);
    } catch (const std::exception&) {
        engine::Console::LogError(
            std::string(field) +
            " could not be loaded from Firebase. Did you update RemoteConfig in the Firebase dashboard?");
    }
}

void RemoteConfigReader::Read(std::string_view key, std::string_view field, bool& value) const {
    Apply(key, field, [&](const sdk::ConfigValue& remote) { value = remote.BooleanValue(); });
}

void RemoteConfigReader::Read(std::string_view key, std::string_view field, int32_t& value) const {
    Apply(key, field, [&](const sdk::ConfigValue& remote) { value = Checked<int32_t>(remote.LongValue()); });
}

void RemoteConfigReader::Read(std::string_view key, std::string_view field, float& value) const {
    Apply(key, field, [&](const sdk::ConfigValue& remote) { value = Checked<float>(remote.DoubleValue()); });
}

void RemoteConfigReader::Read(std::string_view key, std::string_view field, std::string& value) const {
    Apply(key, field, [&](const sdk::ConfigValue& remote) { value = remote.StringValue(); });
}

}  // namespace corvane
