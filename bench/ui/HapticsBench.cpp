// Cost of the haptics: a frame in which two requests are made and served as one vibration through the
// plug-in bridge, then destroyed by the App cleanup. It must not allocate once the pools and the bridge's
// record have their room.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/systems/Feature.hpp"
#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppCleanupSystems.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "ui/haptics/TapticFeedbackSystem.hpp"

long UiBenchAllocations();

namespace {

using namespace corvane;

void BM_FrameWithHapticRequests(benchmark::State& state) {
    engine::StaticReset::RunAll();
    Contexts& contexts = Contexts::sharedInstance();
    auto root = std::make_shared<Feature>();
    root->Add(std::make_shared<TapticFeedbackSystem>(contexts));
    root->Add(std::make_shared<AppCleanupSystems>(contexts));
    root->CommitChanges();
    root->Initialize();
    contexts.app->isVibrationEnabled(true);
    auto frame = [&] {
        contexts.app->CreateEntity()->AddTapticImpactFeedback(ImpactFeedback::Light);
        contexts.app->CreateEntity()->AddTapticNotificationFeedback(NotificationFeedback::Success);
        root->Execute();
        root->Cleanup();
    };
    for (int i = 0; i < 3; ++i) frame();  // pools warm
    const long before = UiBenchAllocations();
    for (auto _ : state) frame();
    const long allocations = UiBenchAllocations() - before;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    root->TearDown();
    root.reset();
    Contexts::ResetSharedInstance();
    engine::StaticReset::RunAll();
}
BENCHMARK(BM_FrameWithHapticRequests)->Unit(benchmark::kMicrosecond);

}  // namespace
