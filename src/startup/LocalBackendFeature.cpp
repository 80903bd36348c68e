#include "startup/LocalBackendFeature.hpp"

#include "app/AppSystems.hpp"
#include "services/backend/UserDataMigrationSystem.hpp"
#include "startup/loaders/ConfigLoader.hpp"
#include "startup/loaders/CreateAppSystemsLoader.hpp"
#include "startup/loaders/CreateLocalBackendLoader.hpp"
#include "startup/loaders/LocalBackendUserDataLoader.hpp"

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
