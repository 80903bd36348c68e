/*
 * Passes initialisation on to NativeUiService::Create; the contexts play no part.
 */
#include "ui/haptics/InitNativeUiSystem.hpp"

#include "ui/haptics/NativeUiService.hpp"

namespace corvane {

void InitNativeUiSystem::Initialize() { NativeUiService::Create(); }

}  // namespace corvane
