#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// A dotted version number, major.minor[.build[.revision]]: two to four components, each a decimal number
// within the int range and nothing else (no sign, no spaces, no suffix). Versions compare component by
// component, major first; a missing build or revision is lower than any present one ("1.4" < "1.4.0").
class AppVersion {
public:
    // The version of the text, or none when the text is not one.
    static std::optional<AppVersion> Parse(std::string_view text);

    int Count() const { return _count; }
    int32_t operator[](int index) const { return _components[static_cast<std::size_t>(index)]; }
    std::string ToString() const;

    std::strong_ordering operator<=>(const AppVersion& other) const;
    bool operator==(const AppVersion& other) const { return (*this <=> other) == 0; }

    // Whether the installed version `own` is below `latest`, so the update popup shows. A value that is not a
    // version is logged and shows no popup.
    static bool IsUpdateAvailable(std::string_view own, std::string_view latest);
    // Whether the player may skip the update: `own` is not below `minimum`. A minimum (or own version) that
    // is not a version is logged and lets the player skip, so a broken value never locks the game.
    static bool CanSkipUpdate(std::string_view own, std::string_view minimum);

private:
    std::array<int32_t, 4> _components{};
    int _count = 0;
};

}  // namespace corvane
