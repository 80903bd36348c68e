/*
 * Keeps the service in a function-local owner and publishes a plain pointer to it in Instance.
 */
#include "ui/haptics/NativeUiService.hpp"

#include <memory>

#include "engine/StaticReset.hpp"

namespace corvane {

NativeUiService* NativeUiService::Instance = nullptr;

namespace {
std::unique_ptr<NativeUiService>& Owned() {
    static std::unique_ptr<NativeUiService> owned;
    return owned;
}
}  // namespace

void NativeUiService::Create() {
    engine::StaticReset::Register("NativeUiService", [] { StaticReload(); });
    // A repeated Create frees the previous service, so callers should read Instance afresh and not
    // keep the pointer.
    Owned() = std::make_unique<NativeUiService>();
    Instance = Owned().get();
}

void NativeUiService::StaticReload() {
    Instance = nullptr;
    Owned().reset();
}

}  // namespace corvane
