/*
 * Reads the current link from the App context instead of the collected entities, and reports its
 * id to the tracking hub fetched at that moment.
 */
#include "app/appsystems/TrackDynamicLinkSystem.hpp"

#include <optional>
#include <string>

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "services/deeplinks/DynamicLinkQuery.hpp"
#include "services/tracking/MessagingTrackingExtension.hpp"

namespace corvane {

TrackDynamicLinkSystem::TrackDynamicLinkSystem(Contexts& contexts, std::function<ITracking*()> tracking)
    : ecs::ReactiveSystem<AppEntity>(*contexts.app, AppMatcher::DynamicLink().Added()),
      _contexts(contexts),
      _tracking(std::move(tracking)) {}

bool TrackDynamicLinkSystem::Filter(AppEntity& entity) { return entity.hasDynamicLink(); }

void TrackDynamicLinkSystem::Execute(std::vector<AppEntity*>& /*entities*/) {
    // Parsing comes before the hub check, so an unreadable link is dropped even when there is no
    // tracking.
    const std::optional<QueryParameters> query = DynamicLinkQuery::ParseOrDrop(*_contexts.app);
    if (!query) return;
    // An empty getter and a null result both mean no hub. Asking at each execution finds a hub
    // made after this system was constructed.
    ITracking* tracking = _tracking ? _tracking() : nullptr;
    if (tracking == nullptr) return;
    const std::string* id = query->Find("id");
    MessagingTrackingExtension::TrackNotificationOpen(*tracking, id != nullptr ? *id : std::string());
}

}  // namespace corvane
