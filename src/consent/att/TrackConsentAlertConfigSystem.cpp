/*
 * Subscribes to AllServicesInitialized being added on the App context; the reaction itself has an
 * empty body.
 */
#include "consent/att/TrackConsentAlertConfigSystem.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"

namespace corvane {

TrackConsentAlertConfigSystem::TrackConsentAlertConfigSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.app, AppMatcher::AllServicesInitialized().Added()) {}

}  // namespace corvane
