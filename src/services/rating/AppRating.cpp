#include "services/rating/AppRating.hpp"

#include "engine/StaticReset.hpp"
#include "services/logging/LibraryLogger.hpp"

namespace corvane {

namespace {

std::vector<std::string>& Triggers() {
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

void AppRating::StaticReload() { Triggers().clear(); }

}  // namespace corvane
