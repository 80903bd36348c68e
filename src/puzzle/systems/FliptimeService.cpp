/*
 * Works out how long a flip takes from the configured base time, the configured curve and a step
 * count. The overloads without a parameter pass on the shared Contexts, and the other two meet in
 * FromConfig, differing only in where their count comes from. Configuration and count are read on
 * every call, so a change to either shows in the next result.
 */
#include "puzzle/systems/FliptimeService.hpp"

#include <algorithm>
#include <memory>

#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "services/config/IQorConfig.hpp"
#include "tween/AnimationCurve.hpp"

namespace corvane {

namespace {

std::unique_ptr<FliptimeService>& InstancePtr() {
    static std::unique_ptr<FliptimeService> instance;
    return instance;
}

float FromConfig(Contexts& contexts, int32_t steps) {
    const IQorConfig& config = *contexts.config->qor();
    return FliptimeService::FlipTime(config.FlipTime(), config.FlipCurve(), steps);
}

}  // namespace

FliptimeService& FliptimeService::Instance() {
    std::unique_ptr<FliptimeService>& instance = InstancePtr();
    if (!instance) {
        // StaticReload empties the pointer, so the next call registers again under the same name
        // and starts with Flips at 0.
        engine::StaticReset::Register("corvane.FliptimeService", [] { StaticReload(); });
        instance = std::make_unique<FliptimeService>();
    }
    return *instance;
}

// References taken from Instance earlier dangle after this.
void FliptimeService::StaticReload() { InstancePtr().reset(); }

float FliptimeService::FlipTime(float baseTime, const engine::AnimationCurve& curve, int32_t steps) {
    // With a base of 0.4, 5 steps give progress 0.5; a curve value of 0.25 there yields 0.3.
    const float progress = std::min(static_cast<float>(steps) / 10.0f, 1.0f);
    return baseTime - baseTime * curve.Evaluate(progress);
}

float FliptimeService::GetFlipTime() const { return GetFlipTime(Contexts::sharedInstance()); }

float FliptimeService::GetFlipTime(Contexts& contexts) const {
    GameContext& game = *contexts.game;
    return FromConfig(contexts, game.hasQorFlipCount() ? game.qorFlipCount().Value : 0);
}

float FliptimeService::GetVandrelFlipTime() const { return GetVandrelFlipTime(Contexts::sharedInstance()); }

float FliptimeService::GetVandrelFlipTime(Contexts& contexts) const { return FromConfig(contexts, Flips); }

}  // namespace corvane
