#pragma once

#include <optional>
#include <string>

namespace corvane {

class IPlayerPrefs;

// The one front of local notifications. Until local notifications are scheduled on this platform it is the
// shape its readers need: no notification ever opened the app, and the permission flag it keeps.
class NotificationService {
public:
    static NotificationService& Instance();
    static void StaticReload();

    void Init(IPlayerPrefs* playerPrefs) { playerPrefs_ = playerPrefs; }
    // The tracking id of the local notification that opened the app, when one did.
    bool TryGetLastNotificationTrackingId(std::string& id) const;
    // Tests stand for a tap on a notification.
    void SetLastNotificationTrackingId(std::optional<std::string> id) { lastTrackingId_ = std::move(id); }

    bool HasPermissions() const { return hasPermissions_; }
    void HasPermissions(bool value) { hasPermissions_ = value; }

private:
    IPlayerPrefs* playerPrefs_ = nullptr;
    std::optional<std::string> lastTrackingId_;
    bool hasPermissions_ = false;
};

}  // namespace corvane
