/*
 * Translates between the game's notifications and the platform's notification centre, and keeps
 * the player's permission and the game-side listeners. Init connects the platform's delivered and
 * expired events to Raise, which passes each converted notification on to the handlers of that
 * kind. Outgoing notifications are created here, filled in by the caller and converted when
 * scheduled. The instance is built on first use and dropped by StaticReload, so references to it
 * must not be kept across a reload.
 */
#include "services/notifications/NotificationService.hpp"

#include <memory>
#include <string_view>

#include "async/FireAndForget.hpp"
#include "async/Task.hpp"
#include "async/Waits.hpp"
#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/StaticReset.hpp"
#include "sdk/notifications/LocalNotificationCenter.hpp"
#include "services/prefs/IPlayerPrefs.hpp"

namespace corvane {

namespace {

std::unique_ptr<NotificationService>& Slot() {
    static std::unique_ptr<NotificationService> instance;
    return instance;
}

// Has to match the prefix that LocalNotification::Data() writes, since FromPlatform strips it
// again.
constexpr std::string_view DataPrefix = "ln_";

sdk::LocalNotification ToPlatform(const LocalNotification& n) {
    sdk::LocalNotification out;
    out.Id = n.Id;
    out.Title = n.Title;
    out.Body = n.Body;
    out.Subtitle = n.Subtitle;
    out.IntentData = n.Data();
    out.SmallIcon = n.SmallIcon;
    out.LargeIcon = n.LargeIcon;
    out.ShouldAutoCancel = n.ShouldAutoCancel;
    out.FireTime = n.DeliveryTime;
    return out;
}

// Reverses ToPlatform: the data text "ln_daily" gives the tracking id "daily", while a text
// without the prefix is taken whole as the id.
LocalNotification FromPlatform(const sdk::LocalNotification& n) {
    LocalNotification out;
    out.Id = n.Id;
    out.Title = n.Title;
    out.Body = n.Body;
    out.Subtitle = n.Subtitle;
    out.TrackingId = n.IntentData.starts_with(DataPrefix) ? n.IntentData.substr(DataPrefix.size()) : n.IntentData;
    out.SmallIcon = n.SmallIcon;
    out.LargeIcon = n.LargeIcon;
    out.ShouldAutoCancel = n.ShouldAutoCancel;
    out.DeliveryTime = n.FireTime;
    return out;
}

// The status is tested before the first yield, so a request that is already settled calls back
// without waiting a frame. Once it is no longer pending, every status but Allowed is reported as
// false.
async::Task<void> PollPermission(int request, std::function<void(bool)> callback) {
    while (sdk::LocalNotificationCenter::Status(request) ==
           sdk::LocalNotificationCenter::PermissionStatus::RequestPending)
        co_await async::Yield();
    const bool allowed =
        sdk::LocalNotificationCenter::Status(request) == sdk::LocalNotificationCenter::PermissionStatus::Allowed;
    if (callback) callback(allowed);
}

}  // namespace

NotificationService& NotificationService::Instance() {
    if (!Slot()) {
        // Runs for each new instance, including one built after a reload has emptied the slot.
        engine::StaticReset::Register("NotificationService", [] { StaticReload(); });
        Slot() = std::make_unique<NotificationService>();
    }
    return *Slot();
}

void NotificationService::StaticReload() { Slot().reset(); }

NotificationService::~NotificationService() {
    // The platform callbacks capture this, so they have to be disconnected before the object goes
    // away.
    for (int id : platformHandlers_) sdk::LocalNotificationCenter::RemoveHandler(id);
}

// May be called again: the manager object and the platform handlers are made once, while the
// store, the channel setup and the permission are taken afresh. The store is kept as a plain
// pointer and must outlive its use here.
void NotificationService::Init(IPlayerPrefs* playerPrefs) {
    playerPrefs_ = playerPrefs;
    if (manager_ == nullptr) {
        manager_ = engine::GameObject::Create("NotificationManager");
        engine::Object::DontDestroyOnLoad(manager_);
    }
    sdk::LocalNotificationCenter::Initialize({ChannelId(), "Game Channel", "Game Notifications"},
                                             sdk::LocalNotificationCenter::QueueNotificationsWhileRunning |
                                                 sdk::LocalNotificationCenter::ClearOnForegrounding |
                                                 sdk::LocalNotificationCenter::RescheduleAfterClearing);
    // Without this test a second Init would connect the events twice and each notification would
    // reach the handlers twice.
    if (platformHandlers_.empty()) {
        platformHandlers_.push_back(sdk::LocalNotificationCenter::AddDelivered(
            [this](const sdk::LocalNotification& n) { Raise(true, FromPlatform(n)); }));
        platformHandlers_.push_back(sdk::LocalNotificationCenter::AddExpired(
            [this](const sdk::LocalNotification& n) { Raise(false, FromPlatform(n)); }));
    }
    // Only a stored 1 grants the permission; no store, no key or another number means false. Going
    // through the setter also writes the result back, so a missing key becomes a stored 0.
    HasPermissions(playerPrefs_ != nullptr && playerPrefs_->GetInt(PermissionKey, 0) == 1);
}

void NotificationService::HasPermissions(bool value) {
    hasPermissions_ = value;
    if (playerPrefs_ != nullptr) playerPrefs_->SetInt(PermissionKey, value ? 1 : 0);
}

std::string NotificationService::ChannelId() const { return engine::Application::identifier() + ".channel"; }

LocalNotification NotificationService::CreateNotification(const std::string& trackingId) const {
    LocalNotification notification;
    notification.TrackingId = trackingId;
    notification.SmallIcon = "small";
    notification.LargeIcon = "large";
    return notification;
}

// An absent Id or DeliveryTime leaves the LocalNotification default in place, which for Id is 0.
LocalNotification NotificationService::CreateNotification(const NotificationData& data) const {
    LocalNotification notification = CreateNotification(data.TrackingId);
    notification.Body = data.Body;
    if (data.Id) notification.Id = *data.Id;
    notification.Subtitle = data.Subtitle;
    notification.Title = data.Title;
    if (data.DeliveryTime) notification.DeliveryTime = *data.DeliveryTime;
    notification.ShouldAutoCancel = data.ShouldAutoCancel;
    return notification;
}

void NotificationService::ScheduleNotification(const LocalNotification& notification) {
    sdk::LocalNotificationCenter::Schedule(ToPlatform(notification));
}

void NotificationService::CancelNotification(int32_t id) { sdk::LocalNotificationCenter::Cancel(id); }
void NotificationService::CancelAllNotifications() { sdk::LocalNotificationCenter::CancelAll(); }
void NotificationService::DismissNotification(int32_t id) { sdk::LocalNotificationCenter::Dismiss(id); }
void NotificationService::DismissAllNotifications() { sdk::LocalNotificationCenter::DismissAll(); }
bool NotificationService::IsEventScheduled(int32_t id) const { return sdk::LocalNotificationCenter::IsScheduled(id); }

// Refills one shared list and returns a reference to it, so the next call changes what an earlier
// caller still holds; copy the list to keep it.
const std::vector<LocalNotification>& NotificationService::ScheduledNotifications() const {
    scheduled_.clear();
    for (const sdk::LocalNotification& n : sdk::LocalNotificationCenter::Pending())
        scheduled_.push_back(FromPlatform(n));
    return scheduled_;
}

// Yields the raw data text with its prefix, unlike FromPlatform, and overwrites id even when it
// returns false.
bool NotificationService::TryGetLastNotificationTrackingId(std::string& id) const {
    const std::optional<sdk::LocalNotification> intent = sdk::LocalNotificationCenter::LastIntent();
    id = intent ? intent->IntentData : std::string();
    return intent.has_value();
}

void NotificationService::SetLastNotificationTrackingId(std::optional<std::string> data) {
    if (!data) {
        sdk::LocalNotificationCenter::SetLastIntent(std::nullopt);
        return;
    }
    sdk::LocalNotification intent;
    // No prefix is added: to imitate a tap on a notification with the tracking id "daily", pass
    // "ln_daily".
    intent.IntentData = *data;
    sdk::LocalNotificationCenter::SetLastIntent(intent);
}

void NotificationService::CheckPermission(std::function<void(bool)> callback) {
    async::FireAndForget(PollPermission(sdk::LocalNotificationCenter::RequestPermission(), std::move(callback)));
}

// Both kinds of handler draw ids from one counter that starts at 1 and only rises, so an id alone
// is enough for RemoveHandler.
int NotificationService::AddLocalNotificationDelivered(Handler handler) {
    handlers_[nextHandler_] = {true, std::move(handler)};
    return nextHandler_++;
}

int NotificationService::AddLocalNotificationExpired(Handler handler) {
    handlers_[nextHandler_] = {false, std::move(handler)};
    return nextHandler_++;
}

void NotificationService::RemoveHandler(int id) { handlers_.erase(id); }

// The matching handlers are copied first, so a handler may add or remove handlers without
// upsetting the loop. One removed during the round is still called for this notification, and one
// added waits for the next. Calls follow the order of registration, because the map is sorted by
// id.
void NotificationService::Raise(bool delivered, const LocalNotification& notification) {
    std::vector<Handler> handlers;
    for (const auto& entry : handlers_)
        if (entry.second.first == delivered) handlers.push_back(entry.second.second);
    for (const Handler& handler : handlers)
        if (handler) handler(notification);
}

}  // namespace corvane
