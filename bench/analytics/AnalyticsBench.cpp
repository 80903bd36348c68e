// The analytics side of a paid impression: the three revenue events through the pooled builders and the
// attribution SDK's ad-revenue record, sent to a proxy that drops what it gets; and a tracking hub Track of
// an ad event with consent. Allocations are counted over the measured calls only.

#include <benchmark/benchmark.h>

#include "common/CountingAllocator.hpp"

#include <memory>
#include <string>
#include <vector>

#include "ads/max/MaxTrackingService.hpp"
#include "analytics/ads/AdsTrackingReports.hpp"
#include "analytics/tracking/IFirebaseAnalyticsProxy.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "engine/Console.hpp"
#include "engine/DateTime.hpp"
#include "engine/StaticReset.hpp"
#include "sdk/analytics/Adjust.hpp"
#include "sdk/analytics/FacebookAppEvents.hpp"
#include "services/ads/IAdsTrackingParameters.hpp"

namespace {

using namespace corvane;

class NullProxy final : public IFirebaseAnalyticsProxy {
public:
    void LogEvent(std::string_view, const std::vector<sdk::Parameter>&) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
};

class Figures final : public IAdsTrackingParameters {
public:
    int32_t TotalInterstitials() const override { return 12; }
    int32_t TotalRewardedVideos() const override { return 3; }
    int32_t TotalRewardedVideosFirstSession() const override { return 1; }
    int32_t TotalInterstitialsFirstSession() const override { return 4; }
    int32_t GetRemainingAdFreeSkips() const override { return 0; }
    float GetRemainingAdFreeSeconds() const override { return 0.0f; }
    std::string GetAdTrigger() const override { return "seconds"; }
};

// A clean process with a consenting hub over the dropping proxy.
struct Hub {
    Hub() {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(false);
        hub = std::make_unique<Tracking>(nullptr, std::make_shared<NullProxy>());
        hub->SetGdprConsent(true);
    }
    ~Hub() {
        hub.reset();
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(true);
    }
    std::unique_ptr<Tracking> hub;
};

// Warms `once` up (the builders' pools fill), then measures it with its allocations; `between` runs outside
// the measure every 5000 calls.
template <class Call>
void Measure(benchmark::State& state, const Call& once, void (*between)() = nullptr) {
    for (int i = 0; i < 200; ++i) once();
    if (between != nullptr) between();
    long long allocations = 0, calls = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        once();
        allocations += g_allocations.load() - before;
        ++calls;
        if (between != nullptr && calls % 5000 == 0) {
            state.PauseTiming();
            between();
            state.ResumeTiming();
        }
    }
    state.counters["allocs/call"] = static_cast<double>(allocations) / static_cast<double>(calls > 0 ? calls : 1);
}

// "ad_revenue_paid", "ad_impression" and "custom_ad_impression", then the ad-revenue record.
void BM_PaidInterstitialImpression(benchmark::State& state) {
    Hub hub;
    Figures figures;
    MaxTrackingService service(hub.hub.get(), figures);
    const AdCallParameters parameters("level", "level_complete");
    const std::string funnel = "f3k9a2", country = "DE", network = "TestNetwork", unit = "unit-inter-0001",
                      creative = "c1", placement = "p", waterfall = "wf", test = "t", format = "INTER";
    const engine::DateTime shown = engine::DateTime(2026, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
    const auto once = [&] {
        service.TrackInterstitialRevenue(parameters, funnel, country, network, unit, creative, placement, 0.0012, shown,
                                         waterfall, test, format);
    };
    // The attribution stand-in keeps what it was given: cleared outside the measure.
    Measure(state, once, [] { sdk::Adjust::ClearRecords(); });
}
BENCHMARK(BM_PaidInterstitialImpression)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One ad event (the interstitial show) through the hub with consent.
void BM_HubTrackOfAnAdEvent(benchmark::State& state) {
    Hub hub;
    AdsTrackingFigures figures{12, 3, 0.0f, 0, "seconds"};
    const AdPlacement placement{"level", "level_complete", ""};
    const AdServed ad{"DE", "TestNetwork", "unit-inter-0001", "wf", "t"};
    const std::string funnel = "f3k9a2";
    // The social SDK's stand-in keeps what it was given: cleared outside the measure.
    Measure(
        state, [&] { AdsTrackingReports::TrackInterstitialShow(*hub.hub, figures, placement, funnel, ad); },
        [] { sdk::FacebookAppEvents::ClearRecords(); });
}
BENCHMARK(BM_HubTrackOfAnAdEvent)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
