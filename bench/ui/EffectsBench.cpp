// Whole game frames with effects running: the win confetti (a particle burst) and a ring effect over the main
// menu's scene, and what a second confetti of a run costs once the first is back in its pool.
//
// One game runs for the whole program over the shipped data and a scratch preferences store, on a stepped
// clock of 1/60 s. Allocations are counted over the measured frames only.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "common/CountingAllocator.hpp"
#include "common/ShippedGame.hpp"

#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/addressables/AssetReference.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/world/Camera.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/Assets.hpp"
#include "ui/CameraView.hpp"
#include "ui/effects/GameContextEffectsExtension.hpp"
#include "ui/views/IView.hpp"

namespace {

using namespace corvane;

constexpr double kFrame = bench::ShippedGame::kFrame;

engine::AssetReference& RingReference() {
    static engine::AssetReference ring("Effects/RingEffect");
    return ring;
}

// The effects go under the camera the game shows the board through, as the win confetti does.
IView* CameraParent() {
    Contexts& contexts = Contexts::sharedInstance();
    if (!contexts.game->hasCamera() || contexts.game->camera().Value == nullptr) return nullptr;
    return contexts.game->camera().Value->gameObject().GetComponent<CameraView>();
}

GameEntity* Confetti() {
    return GameContextEffectsExtension::CreateEffect(*Contexts::sharedInstance().game,
                                                     &Assets::CatalogCollection()->Level.LevelCompleteParticlesRef,
                                                     std::nullopt, std::nullopt, CameraParent());
}

GameEntity* Ring() {
    return GameContextEffectsExtension::CreateEffect(*Contexts::sharedInstance().game, &RingReference(),
                                                     engine::Vector3(0, 0, 8), std::nullopt,
                                                     engine::Color(1, 0.8f, 0.2f), CameraParent());
}

int LiveParticles() {
    int count = 0;
    for (const engine::ParticleSystem* system : engine::ParticleSystem::activeSystems())
        count += system->particleCount();
    return count;
}

bool Ready() { return Contexts::sharedInstance().app->isGameReady() && CameraParent() != nullptr; }

// Frames with a confetti burst and a ring running. Each effect is requested, and first shown, in untimed frames,
// and requested again once it has ended; the frames in which one of them ends (its view goes back to its pool)
// are counted apart from the steady ones, in which both run on.
void BM_ConfettiAndRingFrame(benchmark::State& state) {
    auto& host = engine::FrameHost::Instance();
    if (!Ready()) {
        state.SkipWithError("the game did not get ready");
        return;
    }
    long long steadyAllocations = 0, endAllocations = 0, steadyFrames = 0, endFrames = 0, particles = 0;
    ecs::EntityHandle<GameEntity> confetti, ring;
    for (auto _ : state) {
        if (confetti.Get() == nullptr || ring.Get() == nullptr) {
            state.PauseTiming();
            if (confetti.Get() == nullptr) confetti = ecs::EntityHandle<GameEntity>(Confetti());
            if (ring.Get() == nullptr) ring = ecs::EntityHandle<GameEntity>(Ring());
            host.StepFrames(2);
            state.ResumeTiming();
        }
        const long long before = g_allocations.load();
        host.Step(kFrame);
        const long long made = g_allocations.load() - before;
        particles += LiveParticles();
        if (confetti.Get() != nullptr && ring.Get() != nullptr) {
            steadyAllocations += made;
            ++steadyFrames;
        } else {
            endAllocations += made;
            ++endFrames;
        }
    }
    const auto per = [](long long total, long long count) {
        return static_cast<double>(total) / static_cast<double>(std::max(1LL, count));
    };
    state.counters["allocs/steady_frame"] = per(steadyAllocations, steadyFrames);
    state.counters["allocs/end_frame"] = per(endAllocations, endFrames);
    state.counters["particles/frame"] = per(particles, steadyFrames + endFrames);
    host.StepFrames(300);  // both effects end and go back to their pools
}
BENCHMARK(BM_ConfettiAndRingFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A confetti from the request to its end, after an earlier one went back to its pool: the pooled view, its
// particles and its tweens serve it again.
void BM_SecondConfetti(benchmark::State& state) {
    auto& host = engine::FrameHost::Instance();
    if (!Ready()) {
        state.SkipWithError("the game did not get ready");
        return;
    }
    Confetti();
    host.StepFrames(300);
    long long allocations = 0, uses = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        ecs::EntityHandle<GameEntity> confetti(Confetti());
        int frames = 0;
        while (confetti.Get() != nullptr && frames < 600) {
            host.Step(kFrame);
            ++frames;
        }
        host.Step(kFrame);
        allocations += g_allocations.load() - before;
        ++uses;
    }
    state.counters["allocs/confetti"] = static_cast<double>(allocations) / static_cast<double>(std::max(1LL, uses));
}
BENCHMARK(BM_SecondConfetti)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::ShippedGame game;
    if (!game.Boot("bench-ui-effects")) return 1;
    auto& host = engine::FrameHost::Instance();
    for (int i = 0; i < 900 && !Ready(); ++i) host.Step();
    host.StepFrames(120);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    game.Shutdown();
    return 0;
}
