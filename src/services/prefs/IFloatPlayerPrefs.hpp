/*
 * Contract for float preferences by key; a read without a default leaves the fallback to the
 * implementation.
 */
#pragma once

#include <string_view>

namespace corvane {

class IFloatPlayerPrefs {
public:
    virtual ~IFloatPlayerPrefs() = default;
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual float GetFloat(std::string_view key) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
};

}  // namespace corvane
