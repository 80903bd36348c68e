#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ecs/ISystem.hpp"
#include "engine/DateTime.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// Plans the series of reminders each time the game's features start: slots from the first one after start
// on, one interval apart, and only those whose local hour is from 9 to 23 take a reminder, until the
// configured amount is planned. The reminders of an earlier start are replaced (same ids). The search ends
// after MaximumNotificationAmount x 48 slots even when no slot can fall in the window, and says how many it
// planned.
class SchedulePassiveNotificationSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("SchedulePassiveNotificationSystem")

public:
    static constexpr int32_t FirstPassiveId = 8800000;
    static constexpr int32_t SlotsPerReminder = 48;

    explicit SchedulePassiveNotificationSystem(Contexts& contexts);
    void Initialize() override;

    // Plans from `now` (local); returns how many reminders were scheduled.
    static int Schedule(const engine::DateTime& now, int32_t maximumAmount, int32_t minutesFirst,
                        int32_t minutesInterval, const std::vector<std::string>& titles,
                        const std::vector<std::string>& contents);
    // The text split at commas, each item trimmed, empty items kept (so there is always one).
    static std::vector<std::string> SplitItems(const std::string& text);

private:
    Contexts& _contexts;
};

}  // namespace corvane
