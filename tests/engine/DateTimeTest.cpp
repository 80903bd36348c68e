/*
 * Pins down DateTime and TimeSpan: calendar fields against ticks, arithmetic and its range checks,
 * kinds, conversion between local time and UTC, and the text form. A tick is 100 nanoseconds,
 * counted from the first moment of year 1, and the fields are worked out from that count. The
 * values are independent of each other; only the current time and the local offset are shared by
 * the process, and the test that sets them gives them up again.
 */
#include <cstdint>
#include <stdexcept>

#include "EngineFixture.hpp"
#include "engine/DateTime.hpp"
#include "engine/TimeSpan.hpp"

using namespace engine;

class DateTimeTest : public EngineTest {};

TEST_F(DateTimeTest, CalendarFieldsMatchKnownTicks) {
    struct Case {
        int year, month, day, hour, minute, second, ms;
        std::int64_t ticks;
        // Counted from Sunday as 0, which makes Monday 1 and Friday 5.
        int dayOfWeek;
    };
    // Each row is checked both ways, from fields to ticks and back. In the last row the final
    // millisecond begins 9,999 ticks before the greatest value, since a millisecond holds 10,000
    // ticks.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, 1},                                 // a Monday
        {1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks, 4},       // a Thursday
        {2000, 2, 29, 12, 30, 15, 250, 630'874'242'152'500'000, 2},  // leap day of a 400-year
        {2024, 12, 31, 23, 59, 59, 999, 638'712'863'999'990'000, 2},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9'999, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        DateTime d(c.year, c.month, c.day, c.hour, c.minute, c.second, c.ms);
        EXPECT_EQ(d.Ticks(), c.ticks);
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.Millisecond(), c.ms);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
    }
}

TEST_F(DateTimeTest, TicksAndKindsRoundTripExactly) {
    // Both ends of the range, a single tick, and a value with digits in all places. That one is
    // beyond the whole numbers a double can hold exactly, so a detour through floating point would
    // show.
    const std::int64_t ticks[] = {0, 1, 637'000'000'123'456'789, DateTime::MaxTicks};
    for (auto kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified})
        for (std::int64_t t : ticks) {
            DateTime d(t, kind);
            DateTime copy = DateTime::FromBinaryTicks(d.Ticks(), d.Kind());
            EXPECT_EQ(copy.Ticks(), t);
            EXPECT_EQ(copy.Kind(), kind);
        }
    // The first two are one tick outside either end; the others are a leap day in a common year
    // and a thirteenth month.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
}

TEST_F(DateTimeTest, ArithmeticKeepsTheKindAndChecksTheRange) {
    DateTime start(2024, 1, 31, 22, 0, 0, 0, DateTimeKind::Utc);
    // The four arguments are days, hours, minutes and seconds, so this adds 5 hours: 22:00 on 31
    // January becomes 03:00 on 1 February.
    DateTime later = start + TimeSpan(0, 5, 0, 0);
    EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(later.Day(), 1);
    EXPECT_EQ(later.Month(), 2);
    EXPECT_EQ(later - start, TimeSpan(5, 0, 0));
    // The expected value is given no kind although start is UTC: equality compares the ticks and
    // leaves the kind out.
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 22, 0, 0));  // clamped to the month's end
    EXPECT_EQ(start.AddYears(-1).Year(), 2023);
    // Half a day back from 22:00 is 10:00; fractions of a day are kept.
    EXPECT_EQ(start.AddDays(-0.5).Hour(), 10);
    EXPECT_TRUE(start < later);
    // Leaving the range throws at either end instead of wrapping round.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    EXPECT_EQ(DateTime::FromUnixSeconds(86'400).ToUnixSeconds(), 86'400);
}

TEST_F(DateTimeTest, NowIsSettableAndLocalTimeUsesTheOffset) {
    DateTime fixed(2030, 6, 1, 8, 0, 0, 0, DateTimeKind::Utc);
    DateTime::SetUtcNowForTests(fixed);
    // With two hours of offset, 08:00 UTC is 10:00 local, the hour expected below.
    DateTime::SetLocalOffsetForTests(TimeSpan(2, 0, 0));
    EXPECT_EQ(DateTime::UtcNow(), fixed);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    DateTime local = DateTime::Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 10);
    EXPECT_EQ(local.ToUniversalTime(), fixed);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Today is the local date at midnight, without the hours of the set time.
    EXPECT_EQ(DateTime::Today(), DateTime(2030, 6, 1));
    // Unspecified counts as local when converted to UTC.
    EXPECT_EQ(DateTime(2030, 6, 1, 10, 0, 0).ToUniversalTime(), fixed);
    // An empty value gives up the setting; otherwise the fixed time would stay for whatever runs
    // next in this process.
    DateTime::SetUtcNowForTests(std::nullopt);
    DateTime::SetLocalOffsetForTests(std::nullopt);
    EXPECT_GT(DateTime::UtcNow().Year(), 2000);
}

TEST_F(DateTimeTest, TimeSpanComponentsAndTotals) {
    TimeSpan span(2, 5, 40, 30, 125);
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.Hours(), 5);
    EXPECT_EQ(span.Minutes(), 40);
    EXPECT_EQ(span.Seconds(), 30);
    EXPECT_EQ(span.Milliseconds(), 125);
    // 2 * 24 + 5 hours, 40 minutes as 0.666667 and 30.125 seconds as 0.008368 add up to 53.675035.
    EXPECT_NEAR(span.TotalHours(), 53.675034722, 1e-8);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);

    // The sign is carried by each component: minus 1:02:03 reads as -1, -2 and -3, not as -2 hours
    // with positive minutes.
    TimeSpan negative = -TimeSpan(1, 2, 3);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -2);
    EXPECT_EQ(negative.Seconds(), -3);
    EXPECT_EQ(negative.Duration(), TimeSpan(1, 2, 3));
    // Components are cut off and not rounded; the 0.9 is left to the milliseconds.
    EXPECT_EQ(TimeSpan::FromSeconds(59.9).Seconds(), 59);
    EXPECT_EQ(TimeSpan::FromHours(25).Days(), 1);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);  // rounded to the nearest tick
}

TEST_F(DateTimeTest, IsoTextShowsAllTicksAndTheUtcMark) {
    // The fraction has seven digits, one for each decimal place of a tick: 10 ms are 100,000
    // ticks, and one more gives 0100001.
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9, 10, DateTimeKind::Utc).AddTicks(1).ToIsoString(),
              "2024-03-05T07:08:09.0100001Z");
    // Without a kind no mark is written at the end, and the year is padded to four digits.
    EXPECT_EQ(DateTime(1, 1, 1).ToIsoString(), "0001-01-01T00:00:00.0000000");
}
