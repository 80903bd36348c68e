#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "services/config/RemoteConfigValueMap.hpp"

namespace corvane {

// Reads tunable properties from the remote values for a configuration's Update. Each Read looks up one key
// and stores the converted value in the field; a missing key or an unreadable value (text that is not a
// number, an integer outside 32 bits, a float that is not finite once narrowed, JSON that does not fit)
// keeps the field and writes "<field> could not be loaded from Firebase. Did you update RemoteConfig in the
// Firebase dashboard?" to the engine's error log.
class RemoteConfigReader {
public:
    // The shared Config context's RemoteConfigValues, or null when there are none yet.
    static const RemoteConfigValueMap* SharedValues();

    explicit RemoteConfigReader(const RemoteConfigValueMap* values) : values_(values) {}

    void Read(std::string_view key, std::string_view field, bool& value) const;
    void Read(std::string_view key, std::string_view field, int32_t& value) const;
    void Read(std::string_view key, std::string_view field, float& value) const;
    void Read(std::string_view key, std::string_view field, std::string& value) const;
    // A structure stored as JSON text; `parse` raises when the JSON does not fit.
    template <class T>
    void ReadJson(std::string_view key, std::string_view field, T& value,
                  const std::function<T(const nlohmann::json&)>& parse) const {
        Apply(key, field,
              [&](const sdk::ConfigValue& remote) { value = parse(nlohmann::json::parse(remote.StringValue())); });
    }

private:
    void Apply(std::string_view key, std::string_view field,
               const std::function<void(const sdk::ConfigValue&)>& store) const;

    const RemoteConfigValueMap* values_;
};

}  // namespace corvane
