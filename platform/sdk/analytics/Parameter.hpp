#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace sdk {

// One parameter of a Firebase Analytics event: a name with a text, a 64-bit integer or a double value.
class Parameter {
public:
    using Value = std::variant<std::string, std::int64_t, double>;

    Parameter(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}
    Parameter(std::string name, const char* value) : name_(std::move(name)), value_(std::string(value)) {}
    Parameter(std::string name, std::int64_t value) : name_(std::move(name)), value_(value) {}
    Parameter(std::string name, int value) : name_(std::move(name)), value_(static_cast<std::int64_t>(value)) {}
    Parameter(std::string name, double value) : name_(std::move(name)), value_(value) {}

    const std::string& Name() const { return name_; }
    const Value& GetValue() const { return value_; }

    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsLong() const { return std::holds_alternative<std::int64_t>(value_); }
    bool IsDouble() const { return std::holds_alternative<double>(value_); }
    // The value of the given kind; std::bad_variant_access when it holds another.
    const std::string& StringValue() const { return std::get<std::string>(value_); }
    std::int64_t LongValue() const { return std::get<std::int64_t>(value_); }
    double DoubleValue() const { return std::get<double>(value_); }

    // In-place changes that keep the memory of the name and of a text value, for callers that reuse
    // parameters.
    void SetName(std::string_view name) { name_.assign(name); }
    void SetValue(std::string_view value) {
        if (auto* text = std::get_if<std::string>(&value_)) {
            text->assign(value);
        } else {
            value_ = std::string(value);
        }
    }
    void SetValue(std::int64_t value) { value_ = value; }
    void SetValue(double value) { value_ = value; }

    friend bool operator==(const Parameter&, const Parameter&) = default;

private:
    std::string name_;
    Value value_;
};

}  // namespace sdk
