#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The app's rating requests. The player asks from the main menu ("main_menu") or the settings screen
// ("settings_menu"): the request is reported with its trigger, and the store page would open.
//
// Until the store integration exists the request is only kept and logged ("RateUserInitiated trigger: ..."):
// nothing opens and the App flag AppRated is never touched. The kept triggers are what tests read; the static
// reset clears them.
class AppRating {
public:
    static void RateUserInitiated(std::string_view trigger);

    // The triggers of the requests of this run, oldest first.
    static const std::vector<std::string>& UserInitiatedTriggers();
    static void StaticReload();
};

}  // namespace corvane
