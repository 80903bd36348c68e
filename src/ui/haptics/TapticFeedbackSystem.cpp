/*
 * Reduces a frame's haptic requests to one call on TapticFeedbackService. Filter lets requests
 * through only while vibration is on, then Execute tries notification, impact and selection in
 * that order and stops at the first kind it finds. Initialize has to run first, since it creates
 * the service that the passes use.
 */
#include "ui/haptics/TapticFeedbackSystem.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "ui/haptics/TapticFeedbackService.hpp"

namespace corvane {

namespace {

// The highest request of one kind among the frame's entities (None when there is none); `read` gives an
// entity's request of that kind or None.
template <class TRead>
auto Strongest(const std::vector<AppEntity*>& entities, TRead read) {
    // The operand of decltype is not evaluated, so front() is harmless on an empty list. The
    // result starts at the enumeration's zero value.
    decltype(read(*entities.front())) strongest{};
    for (AppEntity* entity : entities)
        if (read(*entity) > strongest) strongest = read(*entity);
    return strongest;
}

}  // namespace

TapticFeedbackSystem::TapticFeedbackSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.app,
                     {AppMatcher::TapticSelectionFeedback().Added(), AppMatcher::TapticImpactFeedback().Added(),
                      AppMatcher::TapticNotificationFeedback().Added()}),
      _contexts(contexts) {}

void TapticFeedbackSystem::Initialize() { TapticFeedbackService::Create(); }

bool TapticFeedbackSystem::Filter(AppEntity& entity) {
    // The components are checked again because a request may have gone since it was collected.
    return _contexts.app->isVibrationEnabled() &&
           (entity.hasTapticNotificationFeedback() || entity.hasTapticImpactFeedback() ||
            entity.isTapticSelectionFeedback());
}

void TapticFeedbackSystem::Execute(std::vector<AppEntity*>& entities) {
    // There is no service before Initialize or after the static reset.
    if (TapticFeedbackService::Instance == nullptr) return;
    // The second pass runs only if the first returned false. With a Success notification and a
    // Heavy impact in one frame, the notification's 20 ms is sent and the impact's 50 ms is not.
    if (Notification(entities) || Impact(entities)) return;
    Selection(entities);
}

bool TapticFeedbackSystem::Notification(const std::vector<AppEntity*>& entities) {
    const NotificationFeedback strongest = Strongest(entities, [](AppEntity& e) {
        // The list mixes all kinds of request, so an entity without this one reads as None and
        // cannot win.
        return e.hasTapticNotificationFeedback() ? e.tapticNotificationFeedback().Value : NotificationFeedback::None;
    });
    if (strongest <= NotificationFeedback::None) return false;
    TapticFeedbackService::Instance->Notification(strongest);
    // True even when the service has no vibration for the value, so the weaker kinds are still
    // skipped.
    return true;
}

bool TapticFeedbackSystem::Impact(const std::vector<AppEntity*>& entities) {
    const ImpactFeedback strongest = Strongest(entities, [](AppEntity& e) {
        return e.hasTapticImpactFeedback() ? e.tapticImpactFeedback().Value : ImpactFeedback::None;
    });
    if (strongest <= ImpactFeedback::None) return false;
    TapticFeedbackService::Instance->Impact(strongest);
    return true;
}

void TapticFeedbackSystem::Selection(const std::vector<AppEntity*>& entities) {
    for (AppEntity* entity : entities) {
        if (entity->isTapticSelectionFeedback()) {
            TapticFeedbackService::Instance->Selection();
            // One tick is enough however many entities ask for it.
            return;
        }
    }
}

}  // namespace corvane
