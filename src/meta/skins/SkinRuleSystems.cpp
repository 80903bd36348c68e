/*
 * Derives unlock flags, prices, unseen markers and tracking events from the skin entities. The
 * level and time systems set SkinUnlocked, and that flag in turn triggers the price, marker and
 * unlock tracking systems. The price and marker systems take the collected entities only as a
 * signal and recompute each type from the whole groups, so several changes in one batch cost one
 * pass.
 */
#include "meta/skins/SkinRuleSystems.hpp"

#include <algorithm>

#include "analytics/tracking/Tracking.hpp"
#include "meta/skins/SkinService.hpp"
#include "meta/skins/SkinTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/config/ISkinConfig.hpp"
#include "services/time/TimeService.hpp"

namespace corvane {

namespace {

// Before the component exists the count is 0, which keeps skins with an unlock order of 1 or more
// locked.
int32_t CompletedLevels(Contexts& contexts) {
    GameContext& game = *contexts.game;
    return game.hasCompletedLevels() ? game.completedLevels().Value : 0;
}

}  // namespace

// --- level unlocks -------------------------------------------------------------------------------------------

SkinLevelUnlockSystem::SkinLevelUnlockSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::CurrentLevel().Added()),
      _contexts(contexts),
      _skins(contexts.game->GetGroup(GameMatcher::SkinId())) {}

// The trigger is a new current level, but the test uses the completed levels: with 5 completed,
// orders up to 5 unlock and 6 stays locked. Every skin is checked again, so a jump over several
// levels misses none. Skins already unlocked are passed over.
void SkinLevelUnlockSystem::Execute(std::vector<GameEntity*>&) {
    const int32_t completed = CompletedLevels(_contexts);
    for (GameEntity* skin : _skins.GetEntities(_buffer)) {
        if (skin->isSkinUnlocked() || !skin->hasSkinUnlockType() || !skin->hasSkinUnlockOrder()) continue;
        if (skin->skinUnlockType().Value == SkinUnlockType::Level && skin->skinUnlockOrder().Value <= completed)
            skin->isSkinUnlocked(true);
    }
}

// --- prices --------------------------------------------------------------------------------------------------

SkinCostSystem::SkinCostSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::SkinUnlocked().AddedOrRemoved()), _contexts(contexts) {}

void SkinCostSystem::Initialize() {
    // The types are read once here; later updates price only these.
    _types = SkinService::GetSkinTypes();
    Update();
}

void SkinCostSystem::Execute(std::vector<GameEntity*>&) { Update(); }

// The price follows the number of Money skins already unlocked. From a list {100, 200, 300}, 2
// unlocked give index 1 and so 200; the index is clamped, so 0 unlocked give 100 and 5 give 300.
// Without a list, base 250 and increase 250 give 250 at 1 unlocked and 750 at 3. The product is
// formed in 64 bits, because it could overflow 32 before the final narrowing.
int32_t SkinCostSystem::Price(int32_t baseCost, int32_t increase, const std::vector<int32_t>& specific,
                              int32_t unlocked) {
    if (!specific.empty()) {
        const auto last = static_cast<int32_t>(specific.size()) - 1;
        return specific[static_cast<std::size_t>(std::max(0, std::min(last, unlocked - 1)))];
    }
    return static_cast<int32_t>(static_cast<int64_t>(baseCost) + static_cast<int64_t>(increase) * (unlocked - 1));
}

void SkinCostSystem::Update() {
    ConfigContext& config = *_contexts.config;
    // Without settings the existing prices stay as they are.
    if (!config.hasSkinConfig() || config.skinConfig().value == nullptr) return;
    const ISkinConfig& settings = *config.skinConfig().value;
    GameContext& game = *_contexts.game;
    for (const std::string& type : _types) {
        const auto unlocked = static_cast<int32_t>(SkinService::GetUnlockedSkins(type, SkinUnlockType::Money).size());
        const int32_t price =
            Price(settings.BaseThemeCost(), settings.ThemeCostIncrease(), settings.SpecificThemeCost(), unlocked);
        // Each type keeps one cost entity, found by its type. Replacing the component on it,
        // instead of adding another entity, keeps the lookup in SkinButton unambiguous.
        if (GameEntity* cost = game.GetEntityWithSkinCost(type))
            cost->ReplaceSkinCost(type, price);
        else
            game.CreateEntity()->AddSkinCost(type, price);
    }
}

// --- unseen markers ------------------------------------------------------------------------------------------

UnseenSkinsSystem::UnseenSkinsSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game,
                     {GameMatcher::SkinUnlocked().AddedOrRemoved(), GameMatcher::SkinSeen().AddedOrRemoved()}),
      _contexts(contexts),
      _unlocked(contexts.game->GetGroup(GameMatcher::AllOf({GameMatcher::SkinUnlocked(), GameMatcher::SkinType()}))),
      _seen(contexts.game->GetGroup(GameMatcher::AllOf({GameMatcher::SkinSeen(), GameMatcher::SkinType()}))) {}

void UnseenSkinsSystem::Initialize() {
    _types = SkinService::GetSkinTypes();
    Update();
}

void UnseenSkinsSystem::Execute(std::vector<GameEntity*>&) { Update(); }

// Keeps a marker entity per type for as long as fewer skins are seen than unlocked. With 4
// unlocked and 3 seen the marker is created; once 4 are seen it is destroyed. Looking the marker
// up first prevents a second one for the same type. Both groups require SkinType, since the count
// reads it from every entity.
void UnseenSkinsSystem::Update() {
    GameContext& game = *_contexts.game;
    _unlocked.GetEntities(_unlockedBuffer);
    _seen.GetEntities(_seenBuffer);
    for (const std::string& type : _types) {
        const auto ofType = [&type](GameEntity* e) { return e->skinType().Value == type; };
        const auto unlocked = std::count_if(_unlockedBuffer.begin(), _unlockedBuffer.end(), ofType);
        const auto seen = std::count_if(_seenBuffer.begin(), _seenBuffer.end(), ofType);
        GameEntity* marker = game.GetEntityWithUnseenThemes(type);
        if (marker == nullptr && seen < unlocked)
            game.CreateEntity()->AddUnseenThemes(type);
        else if (marker != nullptr && seen >= unlocked)
            marker->Destroy();
    }
}

// --- time unlocks --------------------------------------------------------------------------------------------

SkinTimeUnlockSystem::SkinTimeUnlockSystem(Contexts& contexts)
    : _timed(contexts.game->GetGroup(GameMatcher::SkinUnlockTime())) {}

// Checked on every run, as time passing raises no entity event; with no timed skins the clock is
// not even read. One reading serves all skins of a pass, and a skin unlocks at the exact moment
// too. The time component stays on the entity, so the flag test keeps finished skins from being
// set again.
void SkinTimeUnlockSystem::Execute() {
    if (_timed.count() == 0) return;
    const engine::DateTime now = TimeService::Instance().UtcNow();
    for (GameEntity* skin : _timed.GetEntities(_buffer))
        if (!skin->isSkinUnlocked() && skin->skinUnlockTime().Value <= now) skin->isSkinUnlocked(true);
}

// --- tracking ------------------------------------------------------------------------------------------------

TrackSkinSelectedSystem::TrackSkinSelectedSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::SkinChangedTrackRequest().Added()),
      _contexts(contexts),
      _selected(contexts.game->GetGroup(GameMatcher::SkinSelected())) {}

// The requests carry nothing that is used here and are removed before the report, so several in
// one batch lead to a single pass. One may have been destroyed since it was collected, hence the
// enabled check.
void TrackSkinSelectedSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* request : entities)
        if (request->isEnabled()) request->Destroy();
    Report();
}

void TrackSkinSelectedSystem::Report() {
    GameContext& game = *_contexts.game;
    for (GameEntity* entity : _selected.GetEntities(_buffer)) {
        const auto selected = entity->skinSelected();
        GameEntity* previous = game.GetEntityWithSkinPreviousSelected(selected.Type);
        // The first selection known for a type is only recorded and sends no event. After that,
        // going from "a" to "b" sends one, and another request with "b" still selected sends none.
        if (previous == nullptr) {
            game.CreateEntity()->AddSkinPreviousSelected(selected.Type, selected.Id);
            continue;
        }
        if (previous->skinPreviousSelected().Id == selected.Id) continue;
        // Stored before the tracking check, so a change made while there is no tracking instance
        // is not reported later.
        previous->ReplaceSkinPreviousSelected(selected.Type, selected.Id);
        if (Tracking::Instance != nullptr)
            SkinTrackingExtension::TrackSkinSelected(*Tracking::Instance, selected.Type, selected.Id,
                                                     CompletedLevels(_contexts), selected.Method);
    }
}

TrackSkinUnlockedSystem::TrackSkinUnlockedSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::SkinUnlocked().Added()), _contexts(contexts) {}

// Unlike the price and marker systems, this one needs the collected entities themselves, one event
// for each. It reads type and id without testing for them, so an entity marked SkinUnlocked must
// carry both.
void TrackSkinUnlockedSystem::Execute(std::vector<GameEntity*>& entities) {
    if (Tracking::Instance == nullptr) return;
    for (GameEntity* skin : entities)
        SkinTrackingExtension::TrackSkinUnlocked(*Tracking::Instance, skin->skinType().Value, skin->skinId().Value,
                                                 CompletedLevels(_contexts));
}

}  // namespace corvane
