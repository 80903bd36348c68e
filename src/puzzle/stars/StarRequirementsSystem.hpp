#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "engine/Math.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class Contexts;

// The star thresholds of the level on the board, at every start of a normal or bonus level. The spread is
// simulated on a copy of the new board with the player's blocks on the level's solution cells; the player's
// share of the board in that simulation is the level's potential, and each star needs a fixed fraction of it
// (the configuration's StarRequiredCoverage), in whole percent rounded half to even.
//
// The simulation follows the game's spread: in each step every owner, the player first and then the enemies
// from the lowest, claims the empty neighbours (up, right, down, left) of the cells it took in the step
// before. Its structures are flat arrays kept between levels, so a run allocates nothing once they have grown.
class StarRequirementsSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("StarRequirementsSystem")

public:
    // Owner keys of the simulation board: -1 a hole, 0 an empty cell, k >= 1 a cell of occupant k - 1.
    static constexpr int8_t Hole = -1;
    static constexpr int8_t Empty = 0;
    static constexpr int MaxKey = 127;

    // The simulation board and what each owner took in the last step (its frontier), by owner key.
    struct Simulation {
        int columns = 0;
        int rows = 0;
        // Board positions are stored relative to this corner (the smallest cell coordinate).
        engine::Vector2Int origin;
        std::vector<int8_t> board;  // index y * columns + x
        std::array<std::vector<engine::Vector2Int>, MaxKey + 1> frontier;
        std::array<int, MaxKey + 1> counts{};
        int highestKey = 0;
        std::vector<engine::Vector2Int> next;

        int8_t At(engine::Vector2Int local) const {
            return board[static_cast<std::size_t>(local.y * columns + local.x)];
        }
    };

    explicit StarRequirementsSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;

    // Builds the simulation board from the board's cells and the solution, and fills the frontier.
    void CreateBoard(Simulation& simulation);
    // Runs the spread on a board made by CreateBoard until no owner can take a cell.
    static void Spread(Simulation& simulation);
    // The player's share of the board in percent when the solution is played (0 without cells).
    float CalculatePotential();
    // The thresholds in whole percent for a potential: potential x fraction, rounded half to even.
    static void Thresholds(float potential, const std::vector<float>& fractions, std::vector<int32_t>& out);

    const Simulation& simulation() const { return _simulation; }

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    static constexpr std::array<engine::Vector2Int, 4> Neighbours = {
        engine::Vector2Int(0, 1), engine::Vector2Int(1, 0), engine::Vector2Int(0, -1), engine::Vector2Int(-1, 0)};

    // Writes `key` at a board position; an owned cell also joins its owner's frontier and count.
    static void Place(Simulation& simulation, engine::Vector2Int position, int key);

    Contexts& _contexts;
    ecs::Group<GameEntity>& _cells;
    std::vector<GameEntity*> _buffer;
    Simulation _simulation;
    std::vector<int32_t> _thresholds;
};

}  // namespace corvane
