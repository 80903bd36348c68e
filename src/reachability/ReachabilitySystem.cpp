/*
 * Installs the reachability service in Initialize and starts its probe loop from the first
 * reaction to the services being ready. Initialize has to come first, because Execute fetches the
 * service through its static instance.
 */
#include "reachability/ReachabilitySystem.hpp"

#include <memory>

#include "model/Contexts.hpp"
#include "model/app/AppMatcher.hpp"
#include "reachability/ReachabilityService.hpp"

namespace corvane {

ReachabilitySystem::ReachabilitySystem(Contexts& contexts)
    : ecs::ReactiveSystem<AppEntity>(*contexts.app, AppMatcher::AllServicesInitialized().Added()),
      _contexts(contexts) {}

void ReachabilitySystem::Initialize() {
    ReachabilityService::SetInstance(std::make_unique<ReachabilityService>(_contexts));
}

bool ReachabilitySystem::Filter(AppEntity& entity) { return entity.areAllServicesInitialized(); }

void ReachabilitySystem::Execute(std::vector<AppEntity*>&) {
    if (_started) return;
    // Set before the configuration is read, so a run that finds the probe switched off does not
    // start it on a later trigger.
    _started = true;
    ReachabilityService* service = ReachabilityService::Instance();
    if (service && ReachabilityService::UseReachability()) service->StartCheckingReachability();
}

}  // namespace corvane
