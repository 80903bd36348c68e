/*
 * Starts the user data's migrations when RequestGameSwitch is removed, not when it is added.
 * Without a backend or its user data the trigger passes with no effect.
 */
#include "services/backend/UserDataMigrationSystem.hpp"

#include "async/FireAndForget.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppMatcher.hpp"
#include "services/backend/BackendService.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

UserDataMigrationSystem::UserDataMigrationSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.app, AppMatcher::RequestGameSwitch().Removed()) {}

void UserDataMigrationSystem::Execute(std::vector<AppEntity*>&) {
    if (IBackendUserData* userData = BackendService::Instance().GetUserData())
        async::FireAndForget(userData->MigrateAsync());
}

}  // namespace corvane
