/*
 * Owns a single service and forwards its feedback to the plug-in through one bridge class handle.
 * Create makes the first bridge call, because the constructor initialises the plug-in; later
 * requests become a duration passed to Vibrate.
 */
#include "ui/haptics/TapticFeedbackService.hpp"

#include <memory>

#include "engine/StaticReset.hpp"

namespace corvane {

TapticFeedbackService* TapticFeedbackService::Instance = nullptr;

namespace {
std::unique_ptr<TapticFeedbackService>& Owned() {
    static std::unique_ptr<TapticFeedbackService> owned;
    return owned;
}
}  // namespace

void TapticFeedbackService::Create() {
    engine::StaticReset::Register("TapticFeedbackService", [] { StaticReload(); });
    // On a repeated Create the new service is built, and the plug-in initialised again, before the
    // old one is freed.
    Owned() = std::make_unique<TapticFeedbackService>();
    Instance = Owned().get();
}

void TapticFeedbackService::StaticReload() {
    // Cleared before the owner lets go, so Instance does not point at a freed service.
    Instance = nullptr;
    Owned().reset();
}

TapticFeedbackService::TapticFeedbackService() { PluginClass().CallStatic("init"); }

void TapticFeedbackService::Notification(NotificationFeedback feedback) {
    switch (feedback) {
    case NotificationFeedback::Success:
    case NotificationFeedback::Warning:
    case NotificationFeedback::Error: Vibrate(20); break;
    default: break;
    }
}

void TapticFeedbackService::Impact(ImpactFeedback feedback) {
    switch (feedback) {
    case ImpactFeedback::Light: Vibrate(10); break;
    case ImpactFeedback::Medium: Vibrate(20); break;
    case ImpactFeedback::Heavy: Vibrate(50); break;
    default: break;
    }
}

const sdk::RuntimeBridgeClass& TapticFeedbackService::PluginClass() {
    // The constructor's call is the first to get here, so vibrations reuse the handle it made.
    if (!_tapticFeedbackClass) _tapticFeedbackClass.emplace(ClassName);
    return *_tapticFeedbackClass;
}

void TapticFeedbackService::Vibrate(std::int64_t milliseconds) { PluginClass().CallStatic("vibrate", {milliseconds}); }

}  // namespace corvane
