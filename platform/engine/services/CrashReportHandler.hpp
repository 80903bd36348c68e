#pragma once

#include <optional>
#include <string>

namespace engine {

// Stand-in of the engine's crash-report handler: the metadata attached to every report it would send.
// Main thread only.
class CrashReportHandler {
public:
    static void SetUserMetadata(const std::string& key, std::string value);
    static std::optional<std::string> GetUserMetadata(const std::string& key);
    static std::size_t UserMetadataCount();

    static void Reset();
};

}  // namespace engine
