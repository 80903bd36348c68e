/*
 * Creates the modal service at initialise, replacing one made earlier.
 */
#include "ui/modal/InitializeModalServiceSystem.hpp"

#include "ui/modal/ModalService.hpp"

namespace corvane {

void InitializeModalServiceSystem::Initialize() { ModalService::Create(_contexts); }

}  // namespace corvane
