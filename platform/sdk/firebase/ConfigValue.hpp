#pragma once

#include <cstdint>
#include <string>

namespace sdk {

enum class ValueSource {
    StaticValue = 0,
    RemoteValue = 1,
    DefaultValue = 2,
};

// One remote-configuration value: its text and where it came from, readable as string, boolean, 64-bit
// integer and double. The number readings are checked: text that is not wholly a number (or one out of
// range) raises std::invalid_argument, so a reader can keep its old value.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string data, ValueSource source) : data_(std::move(data)), source_(source) {}

    const std::string& StringValue() const { return data_; }
    // "true"/"1"/"yes"/"on" (any case) are true, "false"/"0"/"no"/"off"/"" false; other text raises.
    bool BooleanValue() const;
    int64_t LongValue() const;
    double DoubleValue() const;
    ValueSource Source() const { return source_; }

    bool operator==(const ConfigValue&) const = default;

private:
    std::string data_;
    ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace sdk
