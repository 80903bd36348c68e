#include "startup/loaders/InitAppInstallLoader.hpp"

#include "startup/loaders/AllLoaders.hpp"
#include <charconv>
#include <optional>
#include <string>

#include "app/CorvaneService.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "engine/Console.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "services/time/TimeService.hpp"

namespace corvane {

namespace {

// The stored ticks, or none when the text is not a decimal tick count of a representable date.
std::optional<std::int64_t> ParseTicks(const std::string& text) {
    std::int64_t ticks = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, ticks);
    if (error != std::errc() || stop != end) return std::nullopt;
    if (ticks < engine::DateTime::MinTicks || ticks > engine::DateTime::MaxTicks) return std::nullopt;
    return ticks;
}

}  // namespace

async::Task<void> InitAppInstallLoader::Load(LoaderCollection& loaders) {
    auto& created = loaders.GetLoader<CreateAppSystemsLoader>();
    IPlayerPrefs& prefs = *created.PlayerPrefs;
    const std::string stored = prefs.GetString(InstallKey, "0");
    std::optional<std::int64_t> ticks = ParseTicks(stored);
    if (!ticks) {
        // A damaged value must not stop start-up: the install time is recorded anew.
        engine::Console::LogWarning(std::string("The stored install time \"") + stored + "\" under " + InstallKey +
                                    " is not a tick count; it is recorded anew");
        ticks = 0;
    }
    if (*ticks == 0) {
        ticks = created.TimeService->UtcNow().Ticks();
        prefs.SetString(InstallKey, std::to_string(*ticks));
    }
    AppInstall = engine::DateTime(*ticks, engine::DateTimeKind::Utc);
    created.CorvaneService->AppInstall(AppInstall);
    co_return;
}

}  // namespace corvane
