#include "puzzle/systems/CheckCompleteSystem.hpp"

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "ecs/Collector.hpp"
#include "engine/GameObject.hpp"
#include "engine/world/Camera.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "model/gamestate/GameStateEntity.hpp"
#include "model/gamestate/GameStateMatcher.hpp"
#include "puzzle/provider/BoardDelayedCalls.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/IQorConfig.hpp"
#include "services/random/RandomService.hpp"
#include "tween/Tweens.hpp"

namespace Qor {

using corvane::GameEntity;

namespace {

constexpr float ZoomOutDelay = 0.5f;
constexpr float ZoomOutFieldOfView = 70.0f;
constexpr float ZoomOutDuration = 1.0f;
// The cell views' end sweep reaches row y after y times this.
constexpr float ResultDelayPerRow = 0.1f;
constexpr float AnchorRepickChance = 0.05f;

}  // namespace

CheckCompleteSystem::CheckCompleteSystem(corvane::Contexts& contexts)
    : _contexts(contexts),
      _cells(contexts.game->GetGroup(corvane::GameMatcher::QorGridCell())),
      _occupationChanged(contexts.game->CreateCollector(corvane::GameMatcher::QorOccupation().Added())),
      // The spreading may start on a board that is already full (the last block filled the last empty
      // cell): no occupation changes after that, so the start itself is a trigger too.
      _spreadStarted(contexts.gameState->CreateCollector(corvane::GameStateMatcher::QorSpread().Added())),
      // Every spreading step counts itself in QorFlipCount: a step seen without an occupation change claimed
      // no cell, and whatever is still empty then can never fill.
      _spreadStepped(contexts.game->CreateCollector(corvane::GameMatcher::QorFlipCount().Added())) {}

CheckCompleteSystem::~CheckCompleteSystem() = default;

void CheckCompleteSystem::Activate() {
    _occupationChanged->Activate();
    _spreadStarted->Activate();
    _spreadStepped->Activate();
}

void CheckCompleteSystem::Deactivate() {
    _occupationChanged->Deactivate();
    _spreadStarted->Deactivate();
    _spreadStepped->Deactivate();
}

void CheckCompleteSystem::Clear() {
    _occupationChanged->ClearCollectedEntities();
    _spreadStarted->ClearCollectedEntities();
    _spreadStepped->ClearCollectedEntities();
}

void CheckCompleteSystem::Execute() {
    const bool occupationChanged = _occupationChanged->count() > 0;
    const bool stepped = _spreadStepped->count() > 0;
    if (!occupationChanged && !stepped && _spreadStarted->count() == 0) return;
    // The board build sets the flip count to 0; only a later value is a spreading step.
    corvane::GameContext& game = *_contexts.game;
    const bool stalled = stepped && !occupationChanged && game.hasQorFlipCount() && game.qorFlipCount().Value > 0;
    // Every collected entity passes: the check looks at the whole board, not at what changed.
    Clear();
    Check(stalled);
}

bool CheckCompleteSystem::IsCloseToOtherAnchor(engine::Vector2Int point, int occupant) const {
    for (int k = 0; k < static_cast<int>(_anchors.size()); ++k) {
        const Anchor& anchor = _anchors[static_cast<std::size_t>(k)];
        if (k == occupant || !anchor.has) continue;
        // The anchor set holds one cell: the centre of its bounds is that cell.
        const int dx = anchor.cell.x - point.x;
        const int dy = anchor.cell.y - point.y;
        if (dx * dx + dy * dy < 16 && std::abs(dy) <= 2) return true;
    }
    return false;
}

void CheckCompleteSystem::Check(bool stalled) {
    corvane::GameStateContext& state = *_contexts.gameState;
    // Blocks placed by taps never end a level: only the spreading phase does.
    if (!state.isQorSpread()) return;
    corvane::GameContext& game = *_contexts.game;
    // A round is judged once. A block still landing after the last tap filled the board starts the
    // spreading phase again; the round is over, so the phase ends at once instead.
    if (game.isQorRoundFinished()) {
        state.isQorSpread(false);
        return;
    }

    const int occupants = static_cast<int>(_contexts.config->qor()->OccupationColors().size());
    _counts.assign(static_cast<std::size_t>(occupants), 0);
    _anchors.assign(static_cast<std::size_t>(occupants), Anchor{});

    _cells.GetEntities(_buffer);
    for (GameEntity* cell : _buffer) {
        if (!cell->hasQorOccupation()) {
            // Not full yet; after a step that claimed nothing the board is judged as it stands, its empty
            // cells counted among the board's cells (as the star thresholds count them).
            if (stalled) continue;
            _buffer.clear();
            return;
        }
        const int o = cell->qorOccupation().Value;
        if (o < 0 || o >= occupants) {
            _buffer.clear();
            throw std::out_of_range("Qor.CheckCompleteSystem: occupant " + std::to_string(o) +
                                    " has no entry in OccupationColors (" + std::to_string(occupants) + " entries)");
        }
        const engine::Vector2Int position = cell->qorGridCell().Value;
        Anchor& anchor = _anchors[static_cast<std::size_t>(o)];
        if (!anchor.has) anchor = Anchor{true, position};
        // Signs crowded by another colour's sign move to a free cell of their colour; a small chance moves
        // them anyway, so that they do not always stand on the first cell of each colour.
        bool repick = IsCloseToOtherAnchor(anchor.cell, o) && !IsCloseToOtherAnchor(position, o);
        if (!repick) {
            if (!corvane::RandomService::Game)
                throw std::logic_error("Qor.CheckCompleteSystem: the Game random service is not set");
            repick = corvane::RandomService::Game->Bool(AnchorRepickChance);
        }
        if (repick) anchor.cell = position;
        ++_counts[static_cast<std::size_t>(o)];
    }
    const int cellCount = static_cast<int>(_buffer.size());
    _buffer.clear();

    // The higher occupant wins a tie: the player needs strictly more cells than every enemy.
    int best = 0;
    for (int o = 1; o < occupants; ++o) {
        if (_counts[static_cast<std::size_t>(o)] >= _counts[static_cast<std::size_t>(best)]) best = o;
    }

    engine::AssetReference* signRef = &corvane::Assets::CatalogCollection()->Game.FinishSignRef;
    for (int o = 0; o < occupants; ++o) {
        const Anchor& anchor = _anchors[static_cast<std::size_t>(o)];
        std::shared_ptr<std::set<engine::Vector2Int>> anchorSet;
        if (anchor.has) anchorSet = AnchorSet(static_cast<std::size_t>(o), anchor.cell);
        const float percent =
            cellCount > 0 ? static_cast<float>(_counts[static_cast<std::size_t>(o)]) / static_cast<float>(cellCount)
                          : 0.0f;
        // A sign of an earlier round that is still there (its view removes it when the next level starts)
        // gives way: one sign per occupant.
        if (GameEntity* earlier = game.GetEntityWithQorFinishSign(o)) {
            earlier->RemoveQorFinishSign();
            if (!earlier->isDestroyed()) earlier->isDestroyed(true);
        }
        GameEntity* sign = game.CreateEntity();
        // The signs' views wait in a pool between rounds, so the end of a round builds no sign again.
        sign->isPooled(true);
        sign->AddQorFinishSign(o, anchorSet, percent, o == best);
        sign->AddAssetReference(signRef, true);
    }

    ScheduleZoomOut();

    game.isQorRoundFinished(true);
    state.isQorSpread(false);
    state.isQorLevelFinished(true);
    ScheduleResult(best == 0);
}

std::shared_ptr<std::set<engine::Vector2Int>> CheckCompleteSystem::AnchorSet(std::size_t occupant,
                                                                             engine::Vector2Int cell) {
    if (_anchorSets.size() <= occupant) _anchorSets.resize(occupant + 1);
    std::shared_ptr<std::set<engine::Vector2Int>>& set = _anchorSets[occupant];
    // Only this system holds it (its sign is gone): its one node takes the new cell, so the end of a round
    // builds no set again.
    if (set && set.use_count() == 1 && set->size() == 1) {
        auto node = set->extract(set->begin());
        node.value() = cell;
        set->insert(std::move(node));
    } else {
        set = std::make_shared<std::set<engine::Vector2Int>>();
        set->insert(cell);
    }
    return set;
}

void CheckCompleteSystem::ScheduleZoomOut() {
    corvane::BoardDelayedCalls& calls = corvane::BoardDelayedCalls::Instance();
    const uint64_t board = calls.Board();
    corvane::GameContext* game = _contexts.game.get();
    calls.Keep(tween::Tweens::DelayedCall(
        ZoomOutDelay,
        [game, board] {
            corvane::BoardDelayedCalls& current = corvane::BoardDelayedCalls::Instance();
            if (current.Board() != board || !game->hasCamera() || game->camera().Value == nullptr) return;
            engine::Camera* camera = game->camera().Value;
            tween::Tween zoom = tween::Tweens::To([camera] { return camera->fieldOfView(); },
                                                  [camera](float fov) { camera->SetFieldOfView(fov); },
                                                  ZoomOutFieldOfView, ZoomOutDuration);
            // The tween ends with the camera (a game switch destroys it).
            zoom.SetUpdate(true).SetLink(&camera->gameObject());
            current.Keep(zoom);
        },
        true));
}

void CheckCompleteSystem::ScheduleResult(bool playerWon) {
    corvane::GameContext& game = *_contexts.game;
    const float rows = game.hasLevelBounds() ? game.levelBounds().Value.size().y : 0.0f;
    corvane::BoardDelayedCalls& calls = corvane::BoardDelayedCalls::Instance();
    const uint64_t board = calls.Board();
    corvane::GameContext* context = &game;
    calls.Keep(tween::Tweens::DelayedCall(
        ResultDelayPerRow * rows,
        [context, board, playerWon] {
            // Only the board that was judged, and only once.
            if (corvane::BoardDelayedCalls::Instance().Board() != board) return;
            if (context->isLevelComplete() || context->isLevelFailed()) return;
            if (!playerWon) {
                context->isLevelFailed(true);
                return;
            }
            context->isLevelComplete(true);
            if (context->hasQorLevelType() && context->qorLevelType().Value == "Bonus") {
                context->ReplaceQorLevelType("Normal");
                context->isQorFlagJustCompletedBonusLevel(true);
            }
        },
        true));
}

}  // namespace Qor
