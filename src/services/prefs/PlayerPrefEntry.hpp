#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

// Kind of a listed preferences entry.
enum class DataType : int32_t {
    Integer = 0,
    String = 1,
    Float = 2,
};

// One entry of the full listing of the preferences store.
struct PlayerPrefEntry {
    ::corvane::DataType DataType = ::corvane::DataType::Integer;
    std::string Key;
    int32_t IntValue = 0;                    // set for Integer, else 0
    std::optional<std::string> StringValue;  // set for String, else none
    float FloatValue = 0.0f;                 // set for Float, else 0
};

}  // namespace corvane
