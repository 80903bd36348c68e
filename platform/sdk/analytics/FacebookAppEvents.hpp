#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

// Stand-in of the social SDK's app events: every logged event is recorded in order with its value to sum
// and its parameters (as Arguments; capped like the other analytics stand-ins). Nothing leaves the process. Any thread may
// call.
class FacebookAppEvents {
public:
    using Value = std::variant<std::string, std::int64_t, double, bool>;
    using Parameters = std::map<std::string, Value>;

    struct Event {
        std::string Name;
        std::optional<float> ValueToSum;
        std::optional<FacebookAppEvents::Parameters> Arguments;
    };

    static constexpr std::size_t recordLimit = 10000;

    static void LogAppEvent(std::string_view name, std::optional<float> valueToSum = std::nullopt,
                            std::optional<Parameters> parameters = std::nullopt);

    static std::vector<Event> LoggedEvents();
    static void ClearRecords();
    static void Reset();
};

}  // namespace sdk
