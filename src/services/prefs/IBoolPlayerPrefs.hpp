#pragma once

#include <string_view>

namespace corvane {

// Bools are stored as integers: 1 for true, 0 for false; only a stored 1 reads as true.
class IBoolPlayerPrefs {
public:
    virtual ~IBoolPlayerPrefs() = default;
    virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
};

}  // namespace corvane
