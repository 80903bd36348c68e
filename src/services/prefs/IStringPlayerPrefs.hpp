/*
 * Contract for text preferences by key; reads return an owned string, so the result stays valid
 * after later writes.
 */
#pragma once

#include <string>
#include <string_view>

namespace corvane {

class IStringPlayerPrefs {
public:
    virtual ~IStringPlayerPrefs() = default;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual std::string GetString(std::string_view key) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

}  // namespace corvane
