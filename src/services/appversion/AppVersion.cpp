/*
 * Turns dotted version text into numbers, puts versions in order and answers the two questions
 * behind the update popup. Both checks parse their two arguments on each call and keep nothing
 * between calls. They settle unreadable input themselves, with a warning and a fixed answer
 * instead of an error to the caller.
 */
#include "services/appversion/AppVersion.hpp"

#include <limits>

#include "services/logging/LibraryLogger.hpp"

namespace corvane {

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    AppVersion version;
    std::size_t position = 0;
    while (true) {
        // Reached again after each dot, so a fifth component fails here: "1.2.3.4.5" and
        // "1.2.3.4." are both refused.
        if (version._count == 4) return std::nullopt;
        int64_t value = 0;
        std::size_t digits = 0;
        while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
            value = value * 10 + (text[position] - '0');
            // Tested after every digit, so the 64-bit value cannot overflow however long the run
            // of digits is: 2147483647 passes, 2147483648 does not.
            if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
            ++position;
            ++digits;
        }
        // Catches empty text and a leading, doubled or trailing dot: "1." comes back here with
        // nothing left to read.
        if (digits == 0) return std::nullopt;
        version._components[static_cast<std::size_t>(version._count++)] = static_cast<int32_t>(value);
        if (position == text.size()) break;
        if (text[position] != '.') return std::nullopt;
        ++position;
    }
    if (version._count < 2) return std::nullopt;
    return version;
}

std::string AppVersion::ToString() const {
    std::string text;
    for (int i = 0; i < _count; ++i) {
        if (i > 0) text += '.';
        text += std::to_string(_components[static_cast<std::size_t>(i)]);
    }
    return text;
}

std::strong_ordering AppVersion::operator<=>(const AppVersion& other) const {
    const int shared = _count < other._count ? _count : other._count;
    for (int i = 0; i < shared; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (const auto order = _components[index] <=> other._components[index]; order != 0) return order;
    }
    // The shared components are equal, so the count decides: 1.4 against 1.4.0 compares 2 with 3
    // and is lower.
    return _count <=> other._count;
}

bool AppVersion::IsUpdateAvailable(std::string_view own, std::string_view latest) {
    const std::optional<AppVersion> ownVersion = Parse(own);
    const std::optional<AppVersion> latestVersion = Parse(latest);
    if (!ownVersion) {
        LibraryLogger::For<AppVersion>().Warn("The app's version '" + std::string(own) +
                                              "' is not a version number: no update popup");
        return false;
    }
    if (!latestVersion) {
        LibraryLogger::For<AppVersion>().Warn("LatestAppVersion '" + std::string(latest) +
                                              "' is not a version number: no update popup");
        return false;
    }
    return *ownVersion < *latestVersion;
}

bool AppVersion::CanSkipUpdate(std::string_view own, std::string_view minimum) {
    const std::optional<AppVersion> ownVersion = Parse(own);
    const std::optional<AppVersion> minimumVersion = Parse(minimum);
    if (!ownVersion || !minimumVersion) {
        LibraryLogger::For<AppVersion>().Warn("MinimumAppVersion '" + std::string(minimum) +
                                              "' or the app's version '" + std::string(own) +
                                              "' is not a version number: the update can be skipped");
        return true;
    }
    // An own version equal to the minimum may skip; own 1.4 with minimum 1.4.0 may not, as it is
    // lower.
    return !(*ownVersion < *minimumVersion);
}

}  // namespace corvane
