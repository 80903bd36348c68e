#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/DateTime.hpp"

namespace engine {
class PlayerPrefsStore;
}

namespace corvane {

class LibraryLogger;

// The cache of the earlier cloud-save service kept in the preferences: entries under
// "PlayFab.PlayerDataCache." each hold one save as Base64 of a gzip stream of a JSON object of strings
// (preference key → value). Copied once per installation into the preferences, the latest save winning.
class CloudSaveCache {
public:
    using Members = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view CacheKeyPrefix = "PlayFab.PlayerDataCache.";
    static constexpr std::string_view SaveTimeMember = "PlayFab.LastSaveTimeUTC";
    static constexpr std::string_view DoneKey = "MigrateFromPlayfabToLocal";

    // Decodes one cached save; none (with the reason) when it is not Base64 of gzip of a JSON object whose
    // members are all strings.
    static std::optional<Members> Decode(std::string_view cached, std::string& error);
    // Encodes members the way the cache held them (for tools and tests).
    static std::string Encode(const Members& members);
    // A date-time in the invariant format: ISO 8601 ("2022-03-04T05:06:07[.fffffff][Z|±hh:mm]") or the
    // general form "MM/dd/yyyy HH:mm:ss" (optionally with AM/PM). Offsets are converted to UTC.
    static std::optional<engine::DateTime> ParseInvariantDateTime(std::string_view text);

    // Runs the one-time copy over `store`; does nothing once DoneKey is 1. Returns the number of members
    // copied.
    static std::size_t Migrate(engine::PlayerPrefsStore& store, LibraryLogger& logger);
};

}  // namespace corvane
