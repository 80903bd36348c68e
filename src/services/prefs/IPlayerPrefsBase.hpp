#pragma once

#include <string_view>

namespace corvane {

class IPlayerPrefsBase {
public:
    virtual ~IPlayerPrefsBase() = default;
    virtual bool HasKey(std::string_view key) = 0;
    // Writes the pending changes to the device's storage.
    virtual void Save() = 0;
    virtual void DeleteKey(std::string_view key) = 0;
};

}  // namespace corvane
