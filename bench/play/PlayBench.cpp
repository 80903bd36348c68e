// The whole game during play: one frame of every app system while the largest shipped board spreads, with and
// without a spreading step in it (and without one, with the banner up and down by turns), and the star
// simulation of that board.
//
// One game runs for the whole program over the shipped data and a scratch preferences store, on a stepped
// clock of 1/60 s. The frame benchmarks time single frames by hand: between timed frames the board is played
// on (and rebuilt and tapped again once it is full) untimed, so each measurement is exactly one frame of the
// asked kind. Allocations are counted over the timed frames only.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "common/CountingAllocator.hpp"
#include "common/ShippedGame.hpp"

#include "engine/FrameHost.hpp"
#include "engine/Time.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/LevelImage.hpp"
#include "puzzle/autoplay/AutoPlayer.hpp"
#include "puzzle/popups/LevelEndPopupView.hpp"
#include "ui/modal/ModalService.hpp"
#include "services/ads/AdService.hpp"
#include "ui/images/UiBanner.hpp"
#include "puzzle/stars/StarRequirementsSystem.hpp"
#include "puzzle/systems/FliptimeService.hpp"
#include "services/config/IQorConfig.hpp"
#include "startup/FirstScene.hpp"

namespace {

using namespace corvane;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = bench::ShippedGame::kFrame;

class Game {
public:
    // Boots the game and returns false (after saying why) when it does not come up.
    bool Start() {
        if (!shipped_.Boot("bench-play")) return false;
        if (!bench::ShippedGame::StartRound()) return Fail("the game did not start");
        level_ = LargestLevel();
        return true;
    }

    void Stop() { shipped_.Shutdown(); }

    int level() const { return level_; }
    int cells() const { return cells_; }

    // Makes sure the board spreads: when it does not, plays a round of the largest level. Untimed.
    void EnsureSpreading() {
        if (Contexts::sharedInstance().gameState->isQorSpread()) return;
        PlayRound();
    }

    // Starts the largest level again, taps its solution and plays on until the spreading runs. Untimed.
    void PlayRound() {
        Contexts& contexts = Contexts::sharedInstance();
        auto& host = engine::FrameHost::Instance();
        GameContext& game = *contexts.game;
        Rebuild();
        std::vector<engine::Vector2Int> solution;
        for (const engine::Vector2& p : game.qorTutorialDrag().Value)
            solution.emplace_back(static_cast<int>(p.x + 0.5f), static_cast<int>(p.y + 0.5f));
        for (const engine::Vector2Int& cell : solution) {
            AutoPlayer::Tap(contexts, cell);
            for (int i = 0; i < 21; ++i) host.Step();  // each block lands before the next tap
        }
        for (int i = 0; i < 120 && !contexts.gameState->isQorSpread(); ++i) host.Step();
    }

    // Starts the largest level again and plays on until its board stands, untapped.
    void Rebuild() {
        auto& host = engine::FrameHost::Instance();
        GameContext& game = *Contexts::sharedInstance().game;
        const int starts = game.totalLevels().Value;
        LevelService::StartLevel(level_);
        for (int i = 0; i < 60 && game.totalLevels().Value == starts; ++i) host.Step();
        host.StepFrames(3);  // the cell views link and place themselves
    }

    static bool Spreading() { return Contexts::sharedInstance().gameState->isQorSpread(); }
    static int Flips() {
        GameContext& game = *Contexts::sharedInstance().game;
        return game.hasQorFlipCount() ? game.qorFlipCount().Value : 0;
    }

private:
    bool Fail(const char* why) {
        std::fprintf(stderr, "bench_play: %s\n", why);
        return false;
    }

    int LargestLevel() { return bench::ShippedGame::LargestLevel(cells_); }

    bench::ShippedGame shipped_;
    int level_ = 0;
    int cells_ = 0;
};

Game* g_game = nullptr;

// For profiling the timed frames alone: under `perf record --control fifo:CTL,ACK -D -1`, with the two fifo
// paths in CORVANE_PERF_CTL and CORVANE_PERF_ACK, the profiler records only while a timed frame runs.
class PerfControl {
public:
    PerfControl() {
        const char* ctl = std::getenv("CORVANE_PERF_CTL");
        const char* ack = std::getenv("CORVANE_PERF_ACK");
        if (ctl == nullptr || ack == nullptr) return;
        ctl_ = std::fopen(ctl, "w");
        ack_ = std::fopen(ack, "r");
    }
    ~PerfControl() {
        if (ctl_ != nullptr) std::fclose(ctl_);
        if (ack_ != nullptr) std::fclose(ack_);
    }
    void Enable() { Send("enable\n"); }
    void Disable() { Send("disable\n"); }

private:
    void Send(const char* command) {
        if (ctl_ == nullptr || ack_ == nullptr) return;
        std::fputs(command, ctl_);
        std::fflush(ctl_);
        char reply[16];
        if (std::fgets(reply, sizeof reply, ack_) == nullptr) ack_ = nullptr;
    }
    std::FILE* ctl_ = nullptr;
    std::FILE* ack_ = nullptr;
};

PerfControl* g_perf = nullptr;

// The banner strips of the game canvas that are up.
int BannersUp() {
    int up = 0;
    for (UiBanner* banner : engine::GameObject::FindObjectsOfType<UiBanner>(true))
        if (banner->gameObject().activeInHierarchy()) ++up;
    return up;
}

// Puts the banner up (ads on, as shipped) or down (ads disabled), in two untimed frames.
void SetBanner(bool up) {
    AdService::Instance().AdsDisabled(!up);
    engine::FrameHost::Instance().StepFrames(2);
}

// Times single frames of one kind: with a spreading step in them (`withStep`) or without. Whether the next
// frame steps is known beforehand from the last step's time and the flip time; untimed frames run until the
// next frame is of the asked kind, and a frame that turns out otherwise is not counted.
//
// With `alternateBanner` the banner goes down and up again every 64 timed frames, and the frames with it down
// get medians of their own ("frame_banner_down_..."): measured side by side, the two show what the banner
// costs a frame however loaded the machine is.
void FrameDuringSpreading(benchmark::State& state, bool withStep, bool alternateBanner = false) {
    auto& host = engine::FrameHost::Instance();
    long long allocations = 0;
    long long frames = 0;
    // Every timed frame, for the medians: the frames that end the round (the last step fills the board, the
    // result signs and the end sweep start) apart from the others.
    struct Sample {
        double seconds;
        long long allocations;
    };
    std::vector<Sample> going, goingBannerDown, ending;
    going.reserve(1 << 20);
    goingBannerDown.reserve(alternateBanner ? 1 << 20 : 0);
    ending.reserve(1 << 16);
    bool bannerUp = true;
    int bannersUp = 0, bannersDown = -1;
    bool known = false;  // the last step's time is known
    double lastStepAt = 0.0;
    auto frame = [&](bool timed, double& seconds) {
        const int flips = Game::Flips();
        const long long before = g_allocations.load();
        if (timed) g_perf->Enable();
        const auto start = Clock::now();
        host.Step(kFrame);
        const auto end = Clock::now();
        if (timed) g_perf->Disable();
        const long long made = g_allocations.load() - before;
        const bool stepped = Game::Flips() != flips;
        if (stepped) {
            known = true;
            lastStepAt = engine::Time::time();
        }
        seconds = std::chrono::duration<double>(end - start).count();
        return std::pair<bool, long long>(stepped, made);
    };
    for (auto _ : state) {
        if (alternateBanner && frames % 64 == 0) {
            bannerUp = (frames / 64) % 2 == 0;
            SetBanner(bannerUp);
            (bannerUp ? bannersUp : bannersDown) = BannersUp();
            known = false;
        }
        for (;;) {
            if (!Game::Spreading()) {
                g_game->EnsureSpreading();
                known = false;
            }
            const double flipTime = FliptimeService::Instance().GetFlipTime();
            const bool stepNext = known && engine::Time::time() + kFrame - lastStepAt > static_cast<double>(flipTime);
            double seconds = 0.0;
            if (!known || stepNext != withStep) {
                frame(false, seconds);
                continue;
            }
            const auto [stepped, made] = frame(true, seconds);
            if (stepped != withStep) continue;
            state.SetIterationTime(seconds);
            allocations += made;
            ++frames;
            std::vector<Sample>& samples = Contexts::sharedInstance().game->isQorRoundFinished() ? ending
                                           : bannerUp                                            ? going
                                                                                                 : goingBannerDown;
            if (samples.size() < samples.capacity()) samples.push_back({seconds, made});
            break;
        }
    }
    auto medians = [&](std::vector<Sample>& samples, const std::string& name) {
        if (samples.empty()) return;
        std::sort(samples.begin(), samples.end(),
                  [](const Sample& a, const Sample& b) { return a.seconds < b.seconds; });
        state.counters[name + "_median_us"] = samples[samples.size() / 2].seconds * 1e6;
        std::sort(samples.begin(), samples.end(),
                  [](const Sample& a, const Sample& b) { return a.allocations < b.allocations; });
        state.counters[name + "_median_allocs"] = static_cast<double>(samples[samples.size() / 2].allocations);
        state.counters[name + "_frames"] = static_cast<double>(samples.size());
    };
    medians(going, "frame");
    medians(goingBannerDown, "frame_banner_down");
    medians(ending, "round_end");
    if (alternateBanner) {
        SetBanner(true);
        state.counters["banners_up"] = bannersUp;
        state.counters["banners_up_while_down"] = bannersDown;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["cells"] = g_game->cells();
    state.counters["level"] = g_game->level() + 1;
}

void BM_FrameDuringSpreadWithoutStep(benchmark::State& state) { FrameDuringSpreading(state, false); }
void BM_FrameDuringSpreadWithStep(benchmark::State& state) { FrameDuringSpreading(state, true); }
void BM_FrameDuringSpreadBannerUpAndDown(benchmark::State& state) { FrameDuringSpreading(state, false, true); }
BENCHMARK(BM_FrameDuringSpreadWithoutStep)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameDuringSpreadBannerUpAndDown)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameDuringSpreadWithStep)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The open level popup while its reveal runs (its stars pulsing, the star bar filling), or null.
LevelEndPopupView* RevealingPopup() {
    for (LevelEndPopupView* popup : engine::GameObject::FindObjectsOfType<LevelEndPopupView>())
        if (popup->LinkedEntity() != nullptr && popup->showTween().IsActive()) return popup;
    return nullptr;
}

// Frames with the complete popup revealing over the won largest board: the popup's fades and moves, its stars
// pulsing, the star bar filling and the result signs counting. Untimed frames close the popup, play the board
// again and wait for the next reveal; the popup shown again comes from its pool.
void BM_FrameWithCompletePopupRevealing(benchmark::State& state) {
    auto& host = engine::FrameHost::Instance();
    long long allocations = 0;
    long long frames = 0;
    std::vector<double> samples;
    std::vector<long long> allocs;
    samples.reserve(1 << 16);
    allocs.reserve(1 << 16);
    std::vector<const void*> popups;
    for (auto _ : state) {
        for (;;) {
            LevelEndPopupView* popup = RevealingPopup();
            if (popup == nullptr) {
                if (ModalService::Instance != nullptr) ModalService::Instance->CloseAllPopups();
                host.StepFrames(30);
                g_game->PlayRound();
                for (int i = 0; i < 900 && RevealingPopup() == nullptr; ++i) host.Step(kFrame);
                continue;
            }
            if (std::find(popups.begin(), popups.end(), popup) == popups.end()) popups.push_back(popup);
            const long long before = g_allocations.load();
            const auto start = Clock::now();
            host.Step(kFrame);
            const auto end = Clock::now();
            const long long made = g_allocations.load() - before;
            const double seconds = std::chrono::duration<double>(end - start).count();
            state.SetIterationTime(seconds);
            allocations += made;
            ++frames;
            if (samples.size() < samples.capacity()) {
                samples.push_back(seconds);
                allocs.push_back(made);
            }
            break;
        }
    }
    if (!samples.empty()) {
        std::sort(samples.begin(), samples.end());
        std::sort(allocs.begin(), allocs.end());
        state.counters["frame_median_us"] = samples[samples.size() / 2] * 1e6;
        state.counters["frame_median_allocs"] = static_cast<double>(allocs[allocs.size() / 2]);
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["popup_objects"] = static_cast<double>(popups.size());
}
BENCHMARK(BM_FrameWithCompletePopupRevealing)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The star thresholds of the largest board: the simulation of its solution and the rounding.
void BM_StarSimulation(benchmark::State& state) {
    g_game->Rebuild();  // the largest board as built, before any tap
    Contexts& contexts = Contexts::sharedInstance();
    StarRequirementsSystem system(contexts);
    const std::vector<float>& fractions = contexts.config->qor()->StarRequiredCoverage();
    std::vector<int32_t> thresholds;
    benchmark::DoNotOptimize(system.CalculatePotential());  // the simulation's structures grow once
    const long long before = g_allocations.load();
    for (auto _ : state) {
        const float potential = system.CalculatePotential();
        StarRequirementsSystem::Thresholds(potential, fractions, thresholds);
        benchmark::DoNotOptimize(thresholds.data());
    }
    state.counters["allocs/run"] = static_cast<double>(g_allocations.load() - before) /
                                   static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["cells"] = g_game->cells();
}
BENCHMARK(BM_StarSimulation)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    PerfControl perf;
    g_perf = &perf;
    Game game;
    if (!game.Start()) return 1;
    g_game = &game;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_game = nullptr;
    game.Stop();
    return 0;
}
