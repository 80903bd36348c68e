#include "services/backend/UserDataService.hpp"

namespace corvane {

void UserDataService::AddSystem(IUserDataSystem& system) {
    systems_.push_back(&system);
    system.Load();
}

void UserDataService::LoadAllSystems() {
    // By index: a system's Load may register another one.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Load();
}

}  // namespace corvane
