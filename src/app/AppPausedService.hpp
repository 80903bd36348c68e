#pragma once

#include "events/Event.hpp"

namespace corvane {

// The application's pause state, shared by every service that reacts to the app going to the background,
// and the flags that tell a pause caused by a full-screen ad or by the notification-permission dialog apart.
class AppPausedService {
public:
    // Raised with the new value when IsPaused changes.
    events::Event<bool> PauseChanged;
    // Raised with the new value when IsShowingAd changes.
    events::Event<bool> ShowingAdChanged;

    bool IsPaused() const { return isPaused_; }
    // Writing the stored value does nothing; a new value is stored first, then PauseChanged is raised.
    void IsPaused(bool value);

    bool IsShowingAd() const { return isShowingAd_; }
    void IsShowingAd(bool value);

    // Plain flag (no event): set while the platform's notification-permission dialog is open.
    bool IsCheckingNotificationPermissions = false;

private:
    bool isPaused_ = false;
    bool isShowingAd_ = false;
};

}  // namespace corvane
