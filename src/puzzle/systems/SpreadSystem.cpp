/*
 * Runs the spreading of occupants over the board's cells, with its sound and haptic. Execute
 * decides on each frame whether a step is due; Step raises the flip count, lays the cells out by
 * position, sorts the occupied ones and lets them claim their neighbours, then schedules the
 * haptic and updates the sound. The step's methods share _buffer, so their order matters. Claimed
 * positions build up over the whole phase and are cleared when Execute next runs unpaused with the
 * phase off.
 */
#include "puzzle/systems/SpreadSystem.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/systems/FliptimeService.hpp"
#include "services/config/IQorConfig.hpp"
#include "tween/Tweens.hpp"
#include "ui/views/IView.hpp"

namespace Qor {

using corvane::GameEntity;

SpreadSystem::SpreadSystem(corvane::Contexts& contexts)
    : _contexts(contexts),
      _occupiedCells(contexts.game->GetGroup(
          corvane::GameMatcher::AllOf({corvane::GameMatcher::QorGridCell(), corvane::GameMatcher::QorOccupation()}))),
      _cells(contexts.game->GetGroup(corvane::GameMatcher::QorGridCell())) {}

void SpreadSystem::Execute() {
    corvane::GameStateContext& state = *_contexts.gameState;
    // Pause is tested before the phase flag, so a paused frame neither stops the sound nor clears
    // the claims.
    if (state.isPause()) return;
    if (!state.isQorSpread()) {
        if (engine::AudioSource* source = _audioSource.get()) source->Stop();
        _claimedPositions.clear();
        return;
    }
    const double now = engine::Time::time();
    // With a flip time of 0.25 and the last step at 1.0, a frame at 1.25 still waits and one at
    // 1.26 steps.
    const float flipTime = corvane::FliptimeService::Instance().GetFlipTime(_contexts);
    // A step needs more than one flip time since the last one.
    if (_lastStepTime >= now - static_cast<double>(flipTime)) return;
    _lastStepTime = now;
    Step();
}

// Claims outlast the step, so a cell that loses its occupation during the phase is not taken again
// before the phase ends.
bool SpreadSystem::IsClaimed(engine::Vector2Int position) const {
    return std::find(_claimedPositions.begin(), _claimedPositions.end(), position) != _claimedPositions.end();
}

void SpreadSystem::LayOutCells() {
    // The cells are the entities of the grid cell index: each position has at most one.
    _cells.GetEntities(_buffer);
    _grid.clear();
    _gridSize = {0, 0};
    _gridUsed = true;
    // An empty board keeps the table in use at size 0 by 0, so CellAt answers null for every
    // position.
    if (_buffer.empty()) return;
    engine::Vector2Int min = _buffer.front()->qorGridCell().Value;
    engine::Vector2Int max = min;
    for (const GameEntity* cell : _buffer) {
        const engine::Vector2Int p = cell->qorGridCell().Value;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // The spans are widened before multiplying, since the area of far-flung cells could overflow
    // an int. With 100 cells the limit is 16 * 100 + 1024 = 2624 slots: a 50 by 50 span (2500)
    // gets a table, a 60 by 60 one (3600) does not.
    const long long area = (static_cast<long long>(max.x) - min.x + 1) * (static_cast<long long>(max.y) - min.y + 1);
    if (area > 16 * static_cast<long long>(_buffer.size()) + 1024) {
        _gridUsed = false;
        return;
    }
    _gridMin = min;
    _gridSize = {max.x - min.x + 1, max.y - min.y + 1};
    _grid.assign(static_cast<std::size_t>(_gridSize.x) * static_cast<std::size_t>(_gridSize.y), nullptr);
    for (GameEntity* cell : _buffer) {
        const engine::Vector2Int p = cell->qorGridCell().Value - min;
        // With _gridMin (-2, -1) and rows of 5, the cell at (1, 1) becomes (3, 2) and lands in
        // slot 2 * 5 + 3 = 13.
        _grid[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(_gridSize.x) + static_cast<std::size_t>(p.x)] =
            cell;
    }
}

// Answers from the layout of the latest LayOutCells call, so that has to run first in a step. The
// bounds test keeps a neighbour beyond the left or right edge from wrapping into another row.
GameEntity* SpreadSystem::CellAt(engine::Vector2Int position) const {
    if (!_gridUsed) return _contexts.game->GetEntityWithQorGridCell(position);
    const engine::Vector2Int p = position - _gridMin;
    if (p.x < 0 || p.y < 0 || p.x >= _gridSize.x || p.y >= _gridSize.y) return nullptr;
    return _grid[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(_gridSize.x) + static_cast<std::size_t>(p.x)];
}

void SpreadSystem::Step() {
    corvane::GameContext& game = *_contexts.game;
    const int flipCount = (game.hasQorFlipCount() ? game.qorFlipCount().Value : 0) + 1;
    game.ReplaceQorFlipCount(flipCount);

    // This must come before the occupied cells are fetched, because both fill _buffer.
    LayOutCells();
    // The copy is the step's sources: cells claimed below are not among them, so every colour advances by
    // one cell per step. Lower occupants go first and take contested cells.
    _occupiedCells.GetEntities(_buffer);
    _sources.clear();
    for (GameEntity* cell : _buffer) _sources.push_back({cell->qorOccupation().Value, cell});
    _buffer.clear();
    // The sort leaves the order of equal occupants open; that can change which source a claimed
    // cell records, but not its occupant.
    std::sort(_sources.begin(), _sources.end(),
              [](const Source& a, const Source& b) { return a.occupant < b.occupant; });
    for (const Source& entry : _sources) {
        GameEntity* source = entry.entity;
        // The list was copied before the loop began changing entities, so the components are
        // checked again before they are read.
        if (!source->hasQorGridCell() || !source->hasQorOccupation()) continue;
        const engine::Vector2Int position = source->qorGridCell().Value;
        const int occupant = source->qorOccupation().Value;
        for (const engine::Vector2Int offset : NeighbourOffsets) {
            const engine::Vector2Int neighbourPosition = position + offset;
            GameEntity* neighbour = CellAt(neighbourPosition);
            // Holes and positions off the board have no cell.
            if (neighbour == nullptr || neighbour->hasQorOccupation() || IsClaimed(neighbourPosition)) continue;
            // If occupants 0 and 2 both border this cell, 0 comes first and fills it; 2 then finds
            // it occupied and skips it.
            neighbour->ReplaceQorOccupation(occupant, source);
            _claimedPositions.push_back(neighbourPosition);
        }
    }
    _sources.clear();

    // The haptic follows the flip animation, whose length is the flip time after this step.
    const float hapticDelay = corvane::FliptimeService::Instance().GetFlipTime(_contexts);
    // The callback captures the app context instead of this system, so it does not need the system
    // when it fires, but the context must still exist.
    corvane::AppContext* app = _contexts.app.get();
    tween::Tweens::DelayedCall(
        hapticDelay, [app] { app->CreateEntity()->AddTapticImpactFeedback(corvane::ImpactFeedback::Medium); }, true);

    PlayFlipSound(flipCount);
}

void SpreadSystem::PlayFlipSound(int flipCount) {
    engine::AudioSource* source = _audioSource.get();
    if (source != nullptr && source->isPlaying()) {
        // The fourth flip, for example, gives 1 + 0.05 * 4 = 1.2.
        source->SetPitch(1.0f + 0.05f * static_cast<float>(flipCount));
        return;
    }
    // (Re)starting: the source is the one on the sound object's view.
    GameEntity* soundEntity = _contexts.game->qorSoundEntity();
    if (soundEntity == nullptr)
        throw std::logic_error(
            "Qor.SpreadSystem: there is no QorSound entity (the game creates it when it initialises)");
    if (!soundEntity->hasView() || soundEntity->view().Value == nullptr)
        throw std::logic_error("Qor.SpreadSystem: the QorSound entity has no view");
    source = soundEntity->view().Value->gameObject().GetComponent<engine::AudioSource>();
    if (source == nullptr) throw std::logic_error("Qor.SpreadSystem: the QorSound entity's view has no audio source");
    _audioSource = source;
    // The clip belongs to the configuration; the source only refers to it.
    source->SetClip(std::shared_ptr<const engine::AudioClip>(std::shared_ptr<const engine::AudioClip>(),
                                                             _contexts.config->qor()->FlipSound()));
    // The mute flag is read only when the sound starts; the pitch branch above leaves the volume
    // alone.
    source->SetVolume(_contexts.audio->isMuted() ? 0.0f : 0.5f);
    source->SetLoop(true);
    // A start plays at the plain pitch whatever the count; the rise begins with the next step.
    source->SetPitch(1.0f);
    source->Play();
}

}  // namespace Qor
