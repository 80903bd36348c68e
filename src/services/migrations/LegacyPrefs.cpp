/*
 * Each reader first asks which kind sits under the key and then uses the getter of that kind, so a
 * mismatch shows up as none and is not passed off as a value. The number readers also try to parse
 * text; the text reader converts nothing.
 */
#include "services/migrations/LegacyPrefs.hpp"

#include "engine/PlayerPrefsStore.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/userdata/LegacyNumberText.hpp"

namespace corvane {

namespace {

void WarnUnreadable(std::string_view key, const char* kind) {
    LibraryLogger::For<LegacyPrefs>().Warn("The stored value under " + std::string(key) + " cannot be read as " + kind +
                                           "; it stays where it is");
}

}  // namespace

std::optional<int32_t> LegacyPrefs::ReadInt(const engine::PlayerPrefsStore& store, std::string_view key) {
    const auto kind = store.KindOf(key);
    if (!kind) return std::nullopt;
    if (*kind == engine::PrefKind::Integer) return store.GetInt(key);
    if (*kind == engine::PrefKind::String) {
        // Text that spells no integer falls through to the same warning as a stored float.
        if (auto value = LegacyNumberText::ParseInt(store.GetString(key))) return value;
    }
    WarnUnreadable(key, "an integer");
    return std::nullopt;
}

std::optional<float> LegacyPrefs::ReadFloat(const engine::PlayerPrefsStore& store, std::string_view key) {
    const auto kind = store.KindOf(key);
    if (!kind) return std::nullopt;
    if (*kind == engine::PrefKind::Float) return store.GetFloat(key);
    // A float holds every whole number exactly only up to 16,777,216, so a larger integer may be
    // rounded: 16,777,217 becomes 16,777,216.
    if (*kind == engine::PrefKind::Integer) return static_cast<float>(store.GetInt(key));
    if (*kind == engine::PrefKind::String) {
        if (auto value =
                LegacyNumberText::ParseFloat(store.GetString(key), LegacyNumberText::CurrentDecimalSeparator()))
            return value;
    }
    WarnUnreadable(key, "a number");
    return std::nullopt;
}

std::optional<std::string> LegacyPrefs::ReadString(const engine::PlayerPrefsStore& store, std::string_view key) {
    const auto kind = store.KindOf(key);
    if (!kind) return std::nullopt;
    if (*kind == engine::PrefKind::String) return store.GetString(key);
    WarnUnreadable(key, "text");
    return std::nullopt;
}

}  // namespace corvane
