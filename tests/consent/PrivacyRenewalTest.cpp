// When an existing player must accept the privacy policy again: a passed global migration after the stored
// acceptance, or a passed migration of the player's own region (an unreadable acceptance counts as earliest
// there, but skips the global rule).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/appconfig/RegionalPrivacyMigrations.hpp"
#include "services/time/ITimeService.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {
namespace {

// Runs one table of cases through the check that decides whether a stored policy acceptance still
// stands, with the clock fixed at noon on 1 June 2026. A start date forces a renewal only if it
// has passed by that clock and lies after the acceptance. Each row varies the global start, the
// regional starts, the player's region or the acceptance time.
class FixedClock final : public ITimeService {
public:
    engine::DateTime Now() const override { return utc; }
    engine::DateTime UtcNow() const override { return utc; }
    float DeltaTime() const override { return 0.0f; }
    engine::DateTime utc{2026, 6, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
};

// Builds a list with a single migration, whose start applies to each region named in it.
RegionalPrivacyMigrations Regional(std::vector<std::string> regions, std::string start) {
    RegionalPrivacyMigrations migrations;
    migrations.regionalPrivacyMigrations.push_back({std::move(regions), std::move(start)});
    return migrations;
}

TEST(PrivacyRenewal, TheRenewalTable) {
    struct Case {
        const char* what;
        std::string global;
        RegionalPrivacyMigrations regional;
        std::string region;
        std::string accepted;
        bool valid;
    };
    // The two times lie on either side of the 1 March start used below, and both precede the
    // clock. With that start, January needs a renewal and May does not; a 1 December start is
    // still ahead and affects neither.
    const std::string before = "01/15/2026 10:00:00";
    const std::string after = "05/20/2026 10:00:00";
    // A start that cannot be parsed acts as if none were set. A region matches anywhere in a
    // migration's list, as DE does in second place after AT.
    const std::vector<Case> cases = {
        {"nothing configured", "", {}, "DE", before, true},
        {"a passed global start after the acceptance", "03/01/2026 00:00:00", {}, "JP", before, false},
        {"the same date in ISO 8601", "2026-03-01T00:00:00Z", {}, "JP", before, false},
        {"accepted after the global start", "03/01/2026 00:00:00", {}, "JP", after, true},
        {"a global start still to come", "12/01/2026 00:00:00", {}, "JP", before, true},
        {"an unreadable global start", "first of March", {}, "JP", before, true},
        {"no acceptance time with only a passed global start", "03/01/2026 00:00:00", {}, "JP", "", true},
        {"a passed start of the player's region", "", Regional({"AT", "DE"}, "03/01/2026 00:00:00"), "DE", before,
         false},
        {"a passed start of another region", "", Regional({"DE"}, "03/01/2026 00:00:00"), "AT", before, true},
        {"region codes compare exactly", "", Regional({"de"}, "03/01/2026 00:00:00"), "DE", before, true},
        {"accepted after the regional start", "", Regional({"DE"}, "03/01/2026 00:00:00"), "DE", after, true},
        {"a regional start still to come", "", Regional({"DE"}, "12/01/2026 00:00:00"), "DE", before, true},
        {"an unreadable regional start", "", Regional({"DE"}, "soon"), "DE", before, true},
        {"no acceptance time with a passed regional start", "", Regional({"DE"}, "03/01/2026 00:00:00"), "DE", "",
         false},
        {"an unreadable acceptance with a passed regional start", "", Regional({"DE"}, "03/01/2026 00:00:00"), "DE",
         "yesterday", false},
    };
    const FixedClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The global start, the region and the acceptance time are all strings, so swapping them
        // would still compile; keep the order.
        EXPECT_EQ(
            ExistingUserPptosLoader::CheckIfPrivacyPolicyIsValid(c.global, c.regional, clock, c.region, c.accepted),
            c.valid);
    }
}

}  // namespace
}  // namespace corvane
