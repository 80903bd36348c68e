/*
 * Calls sendFirstPackages of the Adjust SDK in reaction to the AllServicesInitialized flag being
 * added in the App context.
 */
#include "app/appsystems/AddAdjustSessionCallbackParameterSystem.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "sdk/analytics/Adjust.hpp"

namespace corvane {

AddAdjustSessionCallbackParameterSystem::AddAdjustSessionCallbackParameterSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.app, AppMatcher::AllServicesInitialized().Added()) {}

// Checked again, as the flag may be gone between collection and execution.
bool AddAdjustSessionCallbackParameterSystem::Filter(AppEntity& entity) { return entity.areAllServicesInitialized(); }

// The entities are ignored: one call serves the whole batch, however many were collected.
void AddAdjustSessionCallbackParameterSystem::Execute(std::vector<AppEntity*>&) { sdk::Adjust::sendFirstPackages(); }

}  // namespace corvane
