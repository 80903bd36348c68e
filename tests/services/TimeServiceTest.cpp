/*
 * Checks the readable form of time spans and the chain from TimeService through its provider to
 * the engine clock. A fixed provider with recognisable values shows that calls are forwarded, and
 * a static reset then brings back the engine provider. The last test pins the engine's UTC time
 * and local offset, which are global, and clears them again at its end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/DateTime.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Time.hpp"
#include "engine/TimeSpan.hpp"
#include "services/time/StavoTimeProvider.hpp"
#include "services/time/TimeService.hpp"

namespace corvane {
namespace {

using engine::DateTime;
using engine::TimeSpan;

TEST(TimeService, ReadableTimeSpans) {
    const DateTime start(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    struct Case {
        int64_t ticks;
        const char* text;
    };
    // The two largest units are shown and the rest is cut off, not rounded: 2 days 5 h 40 min
    // gives "2d 5h", and 59.9 s gives "59s". A zero lower unit is still written, as in "1h 0m",
    // while spans under a minute have one unit. Negative spans read "0s".
    const Case cases[] = {
        {TimeSpan(2, 5, 40, 0).Ticks(), "2d 5h"},
        {TimeSpan(3, 7, 0).Ticks(), "3h 7m"},
        {TimeSpan(0, 12, 0).Ticks(), "12m 0s"},
        {TimeSpan(0, 0, 45).Ticks(), "45s"},
        {0, "0s"},
        {-TimeSpan(0, 0, 30).Ticks(), "0s"},
        {-TimeSpan(3, 0, 0, 0).Ticks(), "0s"},
        {TimeSpan::TicksPerSecond * 599 / 10, "59s"},  // 59.9 s
        {TimeSpan(1, 0, 30).Ticks(), "1h 0m"},
        {TimeSpan(25, 0, 0).Ticks(), "1d 1h"},
        {TimeSpan(400, 0, 0, 0).Ticks(), "400d 0h"},
        // The bounds are included.
        {TimeSpan::TicksPerDay, "1d 0h"},
        {TimeSpan::TicksPerDay - 1, "23h 59m"},
        {TimeSpan::TicksPerHour, "1h 0m"},
        {TimeSpan::TicksPerMinute, "1m 0s"},
        {TimeSpan::TicksPerMinute - 1, "59s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeService::GetReadableTimeSpan(start, start + TimeSpan(c.ticks)), c.text) << c.ticks;
    }
}

class FixedTimeProvider : public ITimeProvider {
public:
    // Local hour 3 and UTC hour 1 differ on purpose, so a service that mixed up the two calls
    // would fail the test.
    DateTime Now() const override { return DateTime(2026, 1, 2, 3, 4, 5, 0, engine::DateTimeKind::Local); }
    DateTime UtcNow() const override { return DateTime(2026, 1, 2, 1, 4, 5, 0, engine::DateTimeKind::Utc); }
    float DeltaTime() const override { return 0.25f; }
    float TimeScale() const override { return scale; }
    void SetTimeScale(float value) override { scale = value; }
    float scale = 1.0f;
};

TEST(TimeService, ForwardsToItsProviderAndResets) {
    engine::StaticReset::RunAll();
    auto provider = std::make_shared<FixedTimeProvider>();
    // The test keeps its own pointer to the provider, so it can read the scale that the service
    // passed on.
    TimeService::SetInstance(std::make_shared<TimeService>(provider));
    TimeService& service = TimeService::Instance();
    EXPECT_EQ(service.Now().Hour(), 3);
    EXPECT_EQ(service.Now().Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(service.UtcNow().Hour(), 1);
    EXPECT_EQ(service.UtcNow().Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(service.DeltaTime(), 0.25f);
    service.SetTimeScale(0.5f);
    EXPECT_EQ(provider->scale, 0.5f);

    // The static reset drops the replacement; the next instance runs on the engine clock.
    engine::StaticReset::RunAll();
    EXPECT_NE(&TimeService::Instance(), &service);
    // The cast yields null for a provider of any other type, so this proves which one the fresh
    // instance uses.
    EXPECT_NE(dynamic_cast<StavoTimeProvider*>(&TimeService::Instance().Provider()), nullptr);
    EXPECT_THROW(TimeService(nullptr), std::invalid_argument);
}

TEST(TimeService, EngineProviderFollowsTheEngineClock) {
    engine::StaticReset::RunAll();
    const DateTime fixed(2026, 6, 1, 8, 30, 0, 0, engine::DateTimeKind::Utc);
    DateTime::SetUtcNowForTests(fixed);
    // With both values pinned, 08:30 UTC plus two hours is 10:30 local, which is the hour 10
    // expected below.
    DateTime::SetLocalOffsetForTests(TimeSpan(2, 0, 0));
    StavoTimeProvider provider;
    EXPECT_EQ(provider.UtcNow(), fixed);
    EXPECT_EQ(provider.UtcNow().Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(provider.Now().Hour(), 10);
    EXPECT_EQ(provider.Now().Kind(), engine::DateTimeKind::Local);
    provider.SetTimeScale(2.0f);
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
    EXPECT_EQ(provider.TimeScale(), 2.0f);
    // These overrides and the time scale belong to the process, so they would leak into later
    // tests if left in place.
    DateTime::SetUtcNowForTests(std::nullopt);
    DateTime::SetLocalOffsetForTests(std::nullopt);
    engine::Time::Reset();
}

}  // namespace
}  // namespace corvane
