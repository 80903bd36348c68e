#pragma once

#include <array>
#include <vector>

#include "ecs/ISystem.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace ecs {
template <class TEntity>
class Group;
}

namespace engine {
class AudioSource;
}

namespace corvane {
class Contexts;
class GameEntity;
}  // namespace corvane

namespace Qor {

// The spreading phase (the GameState flag QorSpread): one step per flip time, on the engine's scaled time.
// In a step every occupied cell claims its empty neighbours (up, right, down, left) for its occupant; the
// cells are visited from the lowest occupant up, so the player takes every cell two colours reach at once,
// and a cell claimed in a step spreads only from the next one. After a step a medium haptic follows one flip
// time later and the looping flip sound rises in pitch. Nothing moves while the game is paused; when the
// phase is off the sound stops and the claimed positions are forgotten.
//
// The buffers (the copy of the occupied cells, the claimed positions and the board's cells by position,
// laid out again at each step) are kept, so a frame without a step allocates nothing.
class SpreadSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("Qor.SpreadSystem")

public:
    explicit SpreadSystem(corvane::Contexts& contexts);

    void Execute() override;

    // What the system holds, for inspection.
    const std::vector<engine::Vector2Int>& claimedPositions() const { return _claimedPositions; }
    engine::AudioSource* audioSource() const { return _audioSource.get(); }
    double lastStepTime() const { return _lastStepTime; }

private:
    void Step();
    void PlayFlipSound(int flipCount);
    bool IsClaimed(engine::Vector2Int position) const;
    // Lays the board's cells out by position for the step's neighbour lookups.
    void LayOutCells();
    corvane::GameEntity* CellAt(engine::Vector2Int position) const;

    static constexpr std::array<engine::Vector2Int, 4> NeighbourOffsets = {
        engine::Vector2Int(0, 1), engine::Vector2Int(1, 0), engine::Vector2Int(0, -1), engine::Vector2Int(-1, 0)};

    corvane::Contexts& _contexts;
    ecs::Group<corvane::GameEntity>& _occupiedCells;
    ecs::Group<corvane::GameEntity>& _cells;
    std::vector<corvane::GameEntity*> _buffer;
    // The step's sources with their occupants, sorted by occupant without reading the entities again.
    struct Source {
        int occupant = 0;
        corvane::GameEntity* entity = nullptr;
    };
    std::vector<Source> _sources;
    // Every cell of the board in rows from _gridMin (null for holes), _gridSize.x cells to a row; unused
    // (the lookups go to the context's index) when the cells lie too far apart for such a table.
    std::vector<corvane::GameEntity*> _grid;
    engine::Vector2Int _gridMin;
    engine::Vector2Int _gridSize;
    bool _gridUsed = false;
    std::vector<engine::Vector2Int> _claimedPositions;
    engine::ObjectRef<engine::AudioSource> _audioSource;
    // Engine time of the last step; 0 at construction and never reset.
    double _lastStepTime = 0;
};

}  // namespace Qor
