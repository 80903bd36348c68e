#pragma once

#include <string>
#include <utility>

namespace corvane {

// Base of string-valued enumerations: derived types give a fixed set of named values.
class StringEnum {
public:
    explicit StringEnum(std::string value) : Value(std::move(value)) {}
    virtual ~StringEnum() = default;

    operator const std::string&() const { return Value; }  // NOLINT(google-explicit-constructor)

    bool operator==(const StringEnum& other) const { return Value == other.Value; }

    std::string Value;
};

}  // namespace corvane
