#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class PlayerPrefsStore;
}

namespace corvane {

// Reads a value that an earlier version may have stored in another form. The restore of the cloud-save
// cache writes every member as text, so a number can sit under its key as text: it is read as the number
// it spells, by the user data's rule for such numbers. A value that cannot be read as the asked kind (text
// that is no number, a float asked for as an integer, a number asked for as text) gives none and a warning
// naming the key, so that callers leave it where it is instead of writing a default over it. A missing
// key gives none without a warning.
class LegacyPrefs {
public:
    static std::optional<int32_t> ReadInt(const engine::PlayerPrefsStore& store, std::string_view key);
    static std::optional<float> ReadFloat(const engine::PlayerPrefsStore& store, std::string_view key);
    static std::optional<std::string> ReadString(const engine::PlayerPrefsStore& store, std::string_view key);
};

}  // namespace corvane
