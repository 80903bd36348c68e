/*
 * Contract for 32-bit integer preferences by key; a read without a default leaves the fallback to
 * the implementation.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

class IIntegerPlayerPrefs {
public:
    virtual ~IIntegerPlayerPrefs() = default;
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue) = 0;
    virtual int32_t GetInt(std::string_view key) = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
};

}  // namespace corvane
