#include "services/config/RemoteConfigReader.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Console.hpp"
#include "model/Contexts.hpp"

namespace corvane {

const RemoteConfigValueMap* RemoteConfigReader::SharedValues() {
    Contexts& contexts = Contexts::sharedInstance();
    if (!contexts.config || !contexts.config->hasRemoteConfigValues()) return nullptr;
    return contexts.config->remoteConfigValues().Value.get();
}

int32_t RemoteConfigReader::ToInt32(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw std::out_of_range("outside the 32-bit range");
    return static_cast<int32_t>(value);
}

float RemoteConfigReader::ToFloat(double value) {
    const auto narrowed = static_cast<float>(value);
    if (!std::isfinite(narrowed)) throw std::out_of_range("not a finite float");
    return narrowed;
}

void RemoteConfigReader::Apply(std::string_view key, std::string_view field,
                               const std::function<void(const sdk::ConfigValue&)>& store) const {
    try {
        if (!values_) throw std::out_of_range("no remote values");
        auto it = values_->find(std::string(key));
        if (it == values_->end()) throw std::out_of_range("missing key");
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
    Apply(key, field, [&](const sdk::ConfigValue& remote) { value = ToInt32(remote.LongValue()); });
}

void RemoteConfigReader::Read(std::string_view key, std::string_view field, float& value) const {
    Apply(key, field, [&](const sdk::ConfigValue& remote) { value = ToFloat(remote.DoubleValue()); });
}

void RemoteConfigReader::Read(std::string_view key, std::string_view field, std::string& value) const {
    Apply(key, field, [&](const sdk::ConfigValue& remote) { value = remote.StringValue(); });
}

}  // namespace corvane
