#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class IRating;
class ITracking;

// The app's rating requests, each reported with its trigger ("rate"). The player asks from the main menu
// ("main_menu") or the settings screen ("settings_menu"): the store page opens. After a level the game asks
// organically ("level_complete"): the in-app review flow runs, with the store page as fallback when asked,
// and the App flag AppRated is set whatever the outcome. The force-update popup opens the store page too.
class AppRating {
public:
    // The back end, made on first use (the store's in-app review); the static reset drops it.
    static IRating& Rating();
    // Where the reports go (the start-up assembly sets the analytics hub); without one nothing is reported.
    static void SetTracking(std::function<ITracking*()> tracking);

    static void RateUserInitiated(std::string_view trigger);
    static void RateOrganically(std::string_view trigger, bool doStoreFallback, std::function<void()> onComplete);
    static void UpdateApp();
    // The triggers of the player's own requests this run, oldest first (what tests read).
    static const std::vector<std::string>& UserInitiatedTriggers();

    static void StaticReload();
};

}  // namespace corvane
