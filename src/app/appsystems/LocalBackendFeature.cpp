#include "app/appsystems/LocalBackendFeature.hpp"

#include "app/AppSystems.hpp"
#include "app/loaders/ConfigLoader.hpp"
#include "app/loaders/CreateAppSystemsLoader.hpp"
#include "services/backend/CreateLocalBackendLoader.hpp"
#include "services/backend/LocalBackendUserDataLoader.hpp"
#include "services/backend/UserDataMigrationSystem.hpp"

namespace corvane {

std::vector<std::unique_ptr<Loader>> LocalBackendFeature::GetLoaders(Contexts& contexts) {
    std::vector<std::unique_ptr<Loader>> loaders;
    loaders.push_back(std::make_unique<CreateLocalBackendLoader>(backend_, contexts));
    loaders.push_back(std::make_unique<LocalBackendUserDataLoader>(backend_, contexts));
    return loaders;
}

void LocalBackendFeature::AddSystems(Contexts& contexts, AppSystems& systems) {
    // No target, after or before type: the system ends up last in the app systems, after the game switcher.
    systems.Insert(std::make_shared<UserDataMigrationSystem>(contexts), std::nullopt);
}

}  // namespace corvane
