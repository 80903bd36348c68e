/*
 * Places reminders on a grid of time slots counted from now and passes over those that fall in the
 * night. Initialize reads the app configuration and the localized texts, SplitItems turns each
 * text into a list, and Schedule walks the slots and gives the accepted ones to the notification
 * service. Two counters run side by side: k numbers the slots, while i numbers the reminders
 * placed and so picks id, title and body. Without an app configuration nothing is planned or
 * cancelled.
 */
#include "ui/notifications/SchedulePassiveNotificationSystem.hpp"

#include <stdexcept>

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/notifications/NotificationService.hpp"
#include "services/time/TimeService.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

SchedulePassiveNotificationSystem::SchedulePassiveNotificationSystem(Contexts& contexts) : _contexts(contexts) {}

std::vector<std::string> SchedulePassiveNotificationSystem::SplitItems(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t first = item.find_first_not_of(" \t\r\n");
        const std::size_t last = item.find_last_not_of(" \t\r\n");
        // A blank item has no first character to cut from, and substr would throw at npos, so it
        // becomes an empty string: "a, ,b" gives "a", "" and "b".
        items.push_back(first == std::string::npos ? std::string() : item.substr(first, last - first + 1));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

int SchedulePassiveNotificationSystem::Schedule(const engine::DateTime& now, int32_t maximumAmount,
                                                int32_t minutesFirst, int32_t minutesInterval,
                                                const std::vector<std::string>& titles,
                                                const std::vector<std::string>& contents) {
    NotificationService& service = NotificationService::Instance();
    const std::string trackingId = std::to_string(FirstPassiveId + 1);
    // Widened before the multiplication, since an amount above 44739242 times 48 no longer fits in
    // 32 bits.
    const int64_t maximumSlots = static_cast<int64_t>(maximumAmount) * SlotsPerReminder;
    int32_t i = 0;
    for (int64_t k = 0; i < maximumAmount && k < maximumSlots; ++k) {
        // Clears the id about to be filled. A skipped slot leaves i as it is, so the same id can
        // be cancelled several times before a reminder takes it.
        service.CancelNotification(FirstPassiveId + i);
        engine::DateTime slot;
        try {
            // Counted from now for each slot, in double so that large products do not overflow.
            // Starting at 10:00 with 60 minutes first and 600 between, the slots are 11:00, 21:00,
            // 07:00 (skipped) and 17:00, so the third reminder lands on the fourth slot.
            slot = now.AddMinutes(static_cast<double>(minutesFirst) + static_cast<double>(k) * minutesInterval);
        } catch (const std::out_of_range&) {
            break;  // beyond the calendar: no later slot exists either
        }
        const int hour = slot.Hour();
        // The whole hour from 23:00 to 23:59 is still accepted.
        if (hour < 9 || hour > 23) continue;
        NotificationData data;
        data.TrackingId = trackingId;
        data.Id = FirstPassiveId + i;
        // Titles and bodies wrap around separately: with two titles and three bodies, reminder 4
        // takes title 0 and body 1.
        data.Title = titles.empty() ? std::string() : titles[static_cast<std::size_t>(i) % titles.size()];
        data.Body = contents.empty() ? std::string() : contents[static_cast<std::size_t>(i) % contents.size()];
        data.DeliveryTime = slot;
        service.ScheduleNotification(service.CreateNotification(data));
        ++i;
    }
    // Fewer than asked for means that the slots ran out or the calendar ended first.
    if (i < maximumAmount)
        LibraryLogger::For<SchedulePassiveNotificationSystem>().Info(
            "Passive reminders: " + std::to_string(i) + " of " + std::to_string(maximumAmount) + " placed within " +
            std::to_string(maximumSlots) + " slots");
    return i;
}

void SchedulePassiveNotificationSystem::Initialize() {
    const IAppConfig* config = _contexts.config->hasAppConfig() ? _contexts.config->appConfig().value : nullptr;
    if (config == nullptr) return;
    AppContext& app = *_contexts.app;
    const Localization* texts = app.hasLocalization() ? app.localization().value.get() : nullptr;
    // Without a localization the text is empty, which SplitItems turns into one empty item, so
    // reminders are still planned, with blank texts.
    const std::string title = texts ? texts->Item("Notification.Passive.Title") : std::string();
    const std::string content = texts ? texts->Item("Notification.Passive.Content") : std::string();
    Schedule(TimeService::Instance().Now(), config->MaximumNotificationAmount(),
             config->MinutesFirstNotificationAfterInstall(), config->MinutesNotificationInterval(), SplitItems(title),
             SplitItems(content));
}

}  // namespace corvane
