/*
 * Each setter stores its flag before raising the event, so a handler that reads the service back
 * sees the new value.
 */
#include "app/AppPausedService.hpp"

namespace corvane {

void AppPausedService::IsPaused(bool value) {
    if (isPaused_ == value) return;
    isPaused_ = value;
    if (PauseChanged.HasSubscribers()) PauseChanged.Raise(value);
}

void AppPausedService::IsShowingAd(bool value) {
    if (isShowingAd_ == value) return;
    isShowingAd_ = value;
    if (ShowingAdChanged.HasSubscribers()) ShowingAdChanged.Raise(value);
}

}  // namespace corvane
