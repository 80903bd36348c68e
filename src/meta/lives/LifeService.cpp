/*
 * Holds the rules by which time away becomes lives. CatchUp reads the stored date through
 * ParseDate, compares it with the UTC clock and writes Life and LifeTimer into the GameContext. It
 * takes settings and user data as references, so callers fetch them with Config and UserData and
 * test both for null first. The class keeps no state of its own.
 */
#include "meta/lives/LifeService.hpp"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/IChallengeConfig.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/challenges/ChallengesService.hpp"
#include "services/time/TimeService.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

std::string LifeService::FormatDate(const engine::DateTime& utc) {
    return engine::DateTime::SpecifyKind(utc, engine::DateTimeKind::Utc).ToIsoString();
}

std::optional<engine::DateTime> LifeService::ParseDate(std::string_view text) {
    const std::string copy(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0, used = 0;
    // %n does not add to the count of 7 and is reached only past the Z: a text without the Z
    // leaves used at 0, and one with more behind it leaves used short of the size.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%7dZ%n", &year, &month, &day, &hour, &minute, &second,
                    &fraction, &used) != 7 ||
        used != static_cast<int>(copy.size()))
        return std::nullopt;
    try {
        // A short fraction such as .5Z reads as 5 ticks, is written back as .0000005Z and so fails
        // the comparison below.
        const engine::DateTime date =
            engine::DateTime(year, month, day, hour, minute, second, 0, engine::DateTimeKind::Utc).AddTicks(fraction);
        // Only the exact written form counts (no missing digits, no out-of-range fields that sscanf let by).
        if (FormatDate(date) != copy) return std::nullopt;
        return date;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

const IChallengeConfig* LifeService::Config(Contexts& contexts) {
    ConfigContext* config = contexts.config.get();
    if (config != nullptr && config->hasChallengeConfig() && config->challengeConfig().value != nullptr)
        return config->challengeConfig().value;
    LibraryLogger::For<LifeService>().Error("No challenge settings are loaded: the lives do not run");
    return nullptr;
}

IBackendUserData* LifeService::UserData() {
    IBackendUserData* data = BackendService::Instance().GetUserData();
    if (data == nullptr) LibraryLogger::For<LifeService>().Error("No backend is registered: the lives are not kept");
    return data;
}

bool LifeService::CatchUp(Contexts& contexts, IBackendUserData& userData, const IChallengeConfig& config, int lives,
                          float knownSeconds) {
    const char* dateKey = ChallengesService::LifeLastPlayDateKey;
    if (!userData.HasKey(dateKey)) return false;
    const std::string text = userData.GetString(dateKey);
    const std::optional<engine::DateTime> last = ParseDate(text);
    if (!last) {
        LibraryLogger::For<LifeService>().Warn("The stored pause date '" + text +
                                               "' is not a date: the time away is not counted");
        // Kept, the unreadable text would bring the same warning at the next load or resume.
        userData.DeleteKey(dateKey);
        return false;
    }
    const engine::DateTime now = TimeService::Instance().UtcNow();
    // The date stays stored, so a later call can still count the absence once the clock has passed
    // it.
    if (now < *last) return false;

    const int maximum = config.MaxLifeAmount();
    const float minutes = static_cast<float>((now - *last).TotalMinutes());
    const float minutesPerLife = static_cast<float>(config.RechargeSeconds()) / 60.0f;
    const float periods = minutes / minutesPerLife;
    // Far beyond any stock: the count is only compared with the maximum.
    const int64_t earned = periods >= 1e9f ? int64_t{1'000'000'000} : static_cast<int64_t>(periods);
    GameContext& game = *contexts.game;
    // With 1 life of 5, a period of 1800 s, 600 s known and 4000 s away, earned is 2 and 400 s are
    // left over: Life becomes 3 and the timer 600 - 400 = 200 s.
    if (lives + earned < maximum) {
        game.ReplaceLife(lives + static_cast<int>(earned));
        // The result can fall below 0; LifeEarnSystem takes such a timer as run out and grants a
        // life.
        game.ReplaceLifeTimer(knownSeconds - (minutes - minutesPerLife * static_cast<float>(earned)) * 60.0f);
    } else if (lives < maximum) {
        game.ReplaceLife(maximum);
    } else {
        // Writes even an unchanged count: after a true result the load does not set Life itself.
        game.ReplaceLife(lives);
    }
    userData.DeleteKey(dateKey);
    return true;
}

}  // namespace corvane
