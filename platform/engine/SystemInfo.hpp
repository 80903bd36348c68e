#pragma once

#include <optional>
#include <string>

namespace engine {

// What the device says about itself: its type name and its operating system's description. Read from the
// system once; tests may set them.
class SystemInfo {
public:
    static const std::string& deviceModel();
    static const std::string& operatingSystem();

    static void SetDeviceModelForTests(std::optional<std::string> value);
    static void SetOperatingSystemForTests(std::optional<std::string> value);
};

}  // namespace engine
