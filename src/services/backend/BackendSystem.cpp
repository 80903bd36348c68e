#include "services/backend/BackendSystem.hpp"

#include "services/backend/BackendService.hpp"

namespace corvane {

BackendSystem::BackendSystem(Contexts&) {}

void BackendSystem::Execute() { BackendService::Instance().Update(); }

}  // namespace corvane
