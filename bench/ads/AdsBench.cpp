/*
 * Measures two recurring costs of ads, the decision whether an interstitial may show and a frame
 * with the overlay up, and counts heap allocations beside the time. Both benchmarks reset the
 * static state, build their scene, read g_allocations, run the timed loop, turn the difference
 * into a counter and reset again. The small classes at the top answer for the services the
 * decision consults, so their answers stay fixed apart from the time.
 */
#include <benchmark/benchmark.h>

#include "common/CountingAllocator.hpp"

#include "ads/AdsContextsAdapter.hpp"
#include "ads/AdsUiActions.hpp"
#include "async/Scheduler.hpp"
#include "engine/FrameHost.hpp"
#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "sdk/ads/AdPresenter.hpp"
#include "services/ads/AdService.hpp"
#include "services/ads/IInterstitialAdProvider.hpp"
#include "services/ads/InterstitialAdsService.hpp"
#include "services/session/IFirstSessionService.hpp"
#include "services/time/ITimeService.hpp"

namespace {

using namespace corvane;

// Time stands still until the benchmark writes `now`, so what pacing sees depends on the number of
// iterations and not on the speed of the machine.
class Clock : public ITimeService {
public:
    engine::DateTime Now() const override { return now; }
    engine::DateTime UtcNow() const override { return now; }
    float DeltaTime() const override { return 0.0f; }
    engine::DateTime now = engine::DateTime(2026, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
};

class Ready : public IInterstitialAdProvider {
public:
    void InitializeInterstitialAds(IAggregatedAdRevenueService*) override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() override { return true; }
    async::Task<bool> ShowInterstitial(const AdCallParameters&) override { co_return true; }
};

class NotFirst : public IFirstSessionService {
public:
    bool IsFirstSession() const override { return false; }
};

// The readiness and pacing test every interstitial request makes.
void BM_PacingDecision(benchmark::State& state) {
    engine::StaticReset::RunAll();
    Contexts& contexts = Contexts::sharedInstance();
    contexts.app->CreateEntity()->isActiveGame(true);
    contexts.app->ReplaceSkippedInterstitial(1);
    AdService service;
    NotFirst first;
    Clock clock;
    Ready provider;
    AdsContextsAdapter adapter(contexts, service, first);
    AdsUiActions ui(contexts, nullptr);
    InterstitialAdsService interstitial(adapter, provider, ui, clock);
    // Read after the set-up, so that building the contexts and services stays out of the figure.
    const long long before = g_allocations.load();
    long long decisions = 0;
    for (auto _ : state) {
        // Each decision is asked one second later than the last: the 60th of a run is made at
        // 00:01:00.
        clock.now = clock.now.AddSeconds(1.0);
        // The && skips the availability call when the pacing test says no, so a decision costs one
        // call or two.
        benchmark::DoNotOptimize(interstitial.ShouldShowInterstitial(false) && interstitial.IsInterstitialAvailable());
        ++decisions;
    }
    state.counters["allocs/decision"] = static_cast<double>(g_allocations.load() - before) / std::max(1LL, decisions);
    engine::StaticReset::RunAll();
}
BENCHMARK(BM_PacingDecision);

// One frame while the full-screen ad overlay is up (the countdown moves each frame).
void BM_FrameWithAdOverlay(benchmark::State& state) {
    engine::StaticReset::RunAll();
    sdk::AdPresenter::SetWindowed(true);
    auto shown = sdk::AdPresenter::Present("interstitial", "level/level_complete", 1e9);
    engine::FrameHost::Instance().StepFrames(3);  // settle
    const long long before = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        engine::FrameHost::Instance().StepFrames(1);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(g_allocations.load() - before) / std::max(1LL, frames);
    // Current() may be null by now, hence the test. One more frame runs after Finish while
    // windowed mode is still on.
    if (sdk::AdPresenter* presenter = sdk::AdPresenter::Current()) presenter->Finish(false);
    engine::FrameHost::Instance().StepFrames(1);
    sdk::AdPresenter::SetWindowed(false);
    engine::StaticReset::RunAll();
}
BENCHMARK(BM_FrameWithAdOverlay);

}  // namespace
