/*
 * Adds the tracking system as the first child and moves the hub getter into it without calling it.
 */
#include "app/appsystems/DynamicLinkSystems.hpp"

#include <memory>

#include "app/appsystems/TrackDynamicLinkSystem.hpp"

namespace corvane {

DynamicLinkSystems::DynamicLinkSystems(Contexts& contexts, std::function<ITracking*()> tracking) {
    Add(std::make_shared<TrackDynamicLinkSystem>(contexts, std::move(tracking)));
}

}  // namespace corvane
