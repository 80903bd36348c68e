#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

class IPlayerPrefsBase {
public:
    virtual ~IPlayerPrefsBase() = default;
    virtual bool HasKey(std::string_view key) = 0;
    // Writes the pending changes to the device's storage.
    virtual void Save() = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // A number that changes whenever a stored value changes, so a reader can keep what it parsed until
    // then; 0 when the preferences cannot tell (every read may differ).
    virtual std::uint64_t Revision() { return 0; }
};

}  // namespace corvane
