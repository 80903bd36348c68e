#include "services/backend/BackendSystem.hpp"

#include "services/backend/BackendService.hpp"
#include "services/userdata/AbstractUserData.hpp"

namespace corvane {

BackendSystem::BackendSystem(Contexts&) {}

void BackendSystem::Execute() {
    IBackendUserData* userData = BackendService::Instance().GetUserData();
    const auto* known = dynamic_cast<const AbstractUserData*>(userData);
    // User data of another kind decides for itself in its update whether it has anything to save.
    saveDue_ = userData != nullptr && (known == nullptr || known->IsDirty());
}

void BackendSystem::Cleanup() {
    if (!saveDue_) return;
    saveDue_ = false;
    BackendService::Instance().Update();
}

}  // namespace corvane
