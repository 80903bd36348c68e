/*
 * Starts a reload of the registered systems when the CloudSaveLoaded flag is added; the collected
 * entities serve only as the trigger and are not read.
 */
#include "services/backend/UserDataLoadSystem.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppMatcher.hpp"
#include "services/backend/UserDataService.hpp"

namespace corvane {

UserDataLoadSystem::UserDataLoadSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.app, AppMatcher::CloudSaveLoaded().Added()) {}

void UserDataLoadSystem::Execute(std::vector<AppEntity*>&) { UserDataService::Instance().LoadAllSystems(); }

}  // namespace corvane
