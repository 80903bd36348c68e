#include "services/rating/AppRating.hpp"

#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

namespace {

std::vector<std::string>& Triggers() {
    static std::vector<std::string> triggers;
    return triggers;
}

std::vector<std::string>& Organic() {
    static std::vector<std::string> triggers;
    return triggers;
}

}  // namespace

void AppRating::RateUserInitiated(std::string_view trigger) {
    engine::StaticReset::Register("AppRating", [] { StaticReload(); });
    Triggers().emplace_back(trigger);
    LibraryLogger("AppRating").Debug("RateUserInitiated trigger: " + std::string(trigger));
}

const std::vector<std::string>& AppRating::UserInitiatedTriggers() { return Triggers(); }

void AppRating::RateOrganically(std::string_view trigger, bool storeFallback, std::function<void()> completion) {
    engine::StaticReset::Register("AppRating", [] { StaticReload(); });
    Organic().emplace_back(trigger);
    LibraryLogger("AppRating")
        .Debug("RateOrganically trigger: " + std::string(trigger) + (storeFallback ? ", store fallback" : ""));
    // A prompt's answer never arrives inside the request.
    tween::Tweens::DelayedCall(
        0.0f,
        [completion = std::move(completion)] {
            Contexts::sharedInstance().app->isAppRated(true);
            if (completion) completion();
        },
        true);
}

const std::vector<std::string>& AppRating::OrganicTriggers() { return Organic(); }

void AppRating::StaticReload() {
    Triggers().clear();
    Organic().clear();
}

}  // namespace corvane
