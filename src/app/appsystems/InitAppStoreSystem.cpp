/*
 * Puts a new AppStoreService into the shared instance; initialising again replaces the former one.
 */
#include "app/appsystems/InitAppStoreSystem.hpp"

#include <memory>

#include "services/rating/AppStoreService.hpp"

namespace corvane {

void InitAppStoreSystem::Initialize() { AppStoreService::Instance() = std::make_unique<AppStoreService>(); }

}  // namespace corvane
