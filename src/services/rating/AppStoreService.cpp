/*
 * Keeps the store service in one static slot that starts out empty, and sends store calls to a
 * bridge class created on the first of them.
 */
#include "services/rating/AppStoreService.hpp"

#include <string>

#include "engine/StaticReset.hpp"

namespace corvane {

// Returns the slot itself, which holds null until a caller fills it and again after a static
// reset.
std::unique_ptr<AppStoreService>& AppStoreService::Instance() {
    static std::unique_ptr<AppStoreService> instance;
    // A static initialiser runs once, so repeated calls do not register the hook again.
    static const bool registered = [] {
        engine::StaticReset::Register("AppStoreService", [] { instance.reset(); });
        return true;
    }();
    (void)registered;
    return instance;
}

void AppStoreService::OpenPlayStore(std::string_view appId) {
    if (!_playStore) _playStore.emplace("com.tavrine.stavoplugins.PlayStore");
    _playStore->CallStatic("openPlayStore", {std::string(appId)});
}

}  // namespace corvane
