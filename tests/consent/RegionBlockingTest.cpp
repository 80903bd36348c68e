// Who is closed out: a zone's region code is blocked everywhere unless it is also an exception, which is
// blocked only strictly inside a zone (of any code); other regions and exceptions without a zone pass.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/consent/BlockedRegionsService.hpp"
#include "services/locale/ILocaleService.hpp"

namespace corvane {
namespace {

// The getters return references to the fields below, so the object has to outlive whoever holds
// such a reference, and changing a field changes what the next call yields.
class FixedLocale final : public ILocaleService {
public:
    const std::optional<std::string>& Region() const override { return region; }
    const std::optional<std::string>& SubRegion() const override { return subRegion; }
    float Latitude() const override { return latitude; }
    float Longitude() const override { return longitude; }

    std::optional<std::string> region;
    std::optional<std::string> subRegion;
    float latitude = 0;
    float longitude = 0;
};

// Two boxes: one for RU around Moscow, one for UA around Kyiv (longitude first, as the record orders it).
const std::vector<GeoZone> Zones = {{30.0f, 50.0f, 40.0f, 60.0f, "RU"}, {28.0f, 48.0f, 32.0f, 52.0f, "UA"}};

// Each row gets its own locale and service, so no row can lean on an earlier one. The row for UA
// at latitude 55.7 and longitude 37.6 lies inside the RU box only (30 to 40 by 50 to 60) and is
// still blocked: for an exception the place counts, not the code of the zone around it.
TEST(RegionBlocking, TheDecisionTable) {
    struct Case {
        const char* what;
        std::vector<GeoZone> zones;
        std::string exceptions;
        std::optional<std::string> region;
        // Latitude comes first here, the reverse of GeoZone.
        float latitude, longitude;
        bool blocked;
    };
    // The edge row, latitude 52 and longitude 30, touches the top of the UA box and the left side
    // of the RU box, so an inclusive comparison in either would turn it to blocked.
    const std::vector<Case> cases = {
        {"a zone's code, far outside every zone", Zones, "", "RU", -33.9f, 18.4f, true},
        {"a code without a zone", Zones, "", "DE", 55.0f, 35.0f, false},
        {"an exception inside its zone", Zones, "UA", "UA", 50.4f, 30.5f, true},
        {"an exception outside every zone", Zones, "UA", "UA", 46.5f, 30.7f, false},
        {"an exception inside another code's zone", Zones, "UA", "UA", 55.7f, 37.6f, true},
        {"an exception on a zone's edge", Zones, "UA", "UA", 52.0f, 30.0f, false},
        {"an exception on a zone's corner", Zones, "UA", "UA", 48.0f, 28.0f, false},
        {"no coordinates received, no zone holds 0,0", Zones, "UA", "UA", 0.0f, 0.0f, false},
        {"no coordinates received, a zone holds 0,0", {{-1.0f, -1.0f, 1.0f, 1.0f, "UA"}}, "UA", "UA", 0.0f, 0.0f, true},
        {"an exception without a zone", Zones, "DE", "DE", 55.7f, 37.6f, false},
        {"the exception list keeps empty pieces and spaces", Zones, ",UA ,RU", "RU", 46.5f, 30.7f, false},
        {"a code with a blank is not the code", Zones, "UA ", "UA", 46.5f, 30.7f, true},
        {"no zones at all", {}, "UA", "UA", 50.4f, 30.5f, false},
        {"a region not known", Zones, "", std::nullopt, 55.7f, 37.6f, false},
    };
    for (const Case& c : cases) {
        // The checks compare bare booleans, so the trace is what names the failing row.
        SCOPED_TRACE(c.what);
        FixedLocale locale;
        locale.region = c.region;
        locale.latitude = c.latitude;
        locale.longitude = c.longitude;
        const BlockedRegionsService service(locale, c.zones,
                                            BlockedRegionsService::SplitExceptionRegions(c.exceptions));
        EXPECT_EQ(service.IsUserFromBlockedRegion(), c.blocked);
    }
}

// Four commas give five pieces, and the blank in "BY " survives. An empty setting is one empty
// piece, not an empty list.
TEST(RegionBlocking, TheExceptionSettingSplitsAtEveryComma) {
    using V = std::vector<std::string>;
    EXPECT_EQ(BlockedRegionsService::SplitExceptionRegions(""), V{""});
    EXPECT_EQ(BlockedRegionsService::SplitExceptionRegions("UA,BY"), (V{"UA", "BY"}));
    EXPECT_EQ(BlockedRegionsService::SplitExceptionRegions(",UA,,BY ,"), (V{"", "UA", "", "BY ", ""}));
}

}  // namespace
}  // namespace corvane
