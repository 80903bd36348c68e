#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.hpp"

namespace corvane {

class Contexts;
class IBackendUserData;
class IChallengeConfig;

// The lives' shared rules: the stored pause date's text form and the catch-up that turns the time away into
// lives.
class LifeService {
public:
    // The UTC time as round-trip text ("yyyy-MM-ddTHH:mm:ss.fffffffZ"), the same on every device and language.
    static std::string FormatDate(const engine::DateTime& utc);
    // The time the text names, when it is exactly what FormatDate writes; none otherwise.
    static std::optional<engine::DateTime> ParseDate(std::string_view text);

    // The challenge settings the lives count with; null (with an error logged) when none are loaded.
    static const IChallengeConfig* Config(Contexts& contexts);
    // The user data; null (with an error logged) when no backend is registered.
    static IBackendUserData* UserData();

    // Converts the time since the stored pause date into lives for `lives` and the stored timer `knownSeconds`:
    // each whole recharge period away earns a life; below the maximum the timer takes what is left of the
    // period, at the maximum the stock is filled (never lowered). Returns whether it applied: not without a
    // date, not when the stored text does not read as a date (a warning; the text is dropped), not when the
    // clock stands before the date (turned back: nothing changes). An applied catch-up deletes the date, so
    // that the same absence is never counted twice.
    static bool CatchUp(Contexts& contexts, IBackendUserData& userData, const IChallengeConfig& config, int lives,
                        float knownSeconds);
};

}  // namespace corvane
