/*
 * Derives a level's star thresholds from a simulated outcome of its stored solution. When the
 * current level changes, Execute has CreateBoard copy the cells, occupants and solution blocks
 * into _simulation, Spread grow every owner over the free cells, and CalculatePotential measure
 * the share of key 1. Thresholds scales that share by the configured fractions, and the result is
 * stored in the game context. The working buffers are members reused between runs, so CreateBoard
 * must clear what the previous run left.
 */
#include "puzzle/stars/StarRequirementsSystem.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/config/IQorConfig.hpp"

namespace corvane {

StarRequirementsSystem::StarRequirementsSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::CurrentLevel().Added()),
      _contexts(contexts),
      _cells(contexts.game->GetGroup(GameMatcher::QorGridCell())) {}

bool StarRequirementsSystem::Filter(GameEntity& entity) {
    if (!entity.hasCurrentLevel()) return false;
    GameContext& game = *_contexts.game;
    // On a "Challenge" level the system does not react, so it leaves the thresholds in the context
    // as they are.
    return !(game.hasLevelType() && game.levelType().Value == "Challenge");
}

void StarRequirementsSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    // The level index can change without a board (nothing to measure then): the thresholds stay.
    if (!_contexts.game->hasLevelBounds() || _cells.count() == 0) return;
    const float potential = CalculatePotential();
    Thresholds(potential, _contexts.config->qor()->StarRequiredCoverage(), _thresholds);
    _contexts.game->ReplaceQorRequiredCoverageForStars(_thresholds);
}

// Puts one cell on the board and, unless it is Empty, makes it a starting point for its owner.
// Positions off the board are ignored, but the key is used as an index unchecked, so callers must
// pass Empty or a key from 1 to MaxKey.
void StarRequirementsSystem::Place(Simulation& s, engine::Vector2Int position, int key) {
    const engine::Vector2Int local = position - s.origin;
    if (local.x < 0 || local.y < 0 || local.x >= s.columns || local.y >= s.rows) return;
    // Cells are stored row by row: with 8 columns, local (3, 2) lands at 2 * 8 + 3 = 19. Spread
    // uses the same formula.
    s.board[static_cast<std::size_t>(local.y * s.columns + local.x)] = static_cast<int8_t>(key);
    if (key == Empty) return;
    s.frontier[static_cast<std::size_t>(key)].push_back(local);
    ++s.counts[static_cast<std::size_t>(key)];
    if (key > s.highestKey) s.highestKey = key;
}

void StarRequirementsSystem::CreateBoard(Simulation& s) {
    GameContext& game = *_contexts.game;
    const engine::Bounds bounds = game.levelBounds().Value;
    const engine::Vector3 size = bounds.size();
    const engine::Vector3 min = bounds.min();
    // The bounds span from the first cell position to the last, so one is added: x from 0 to 7 has
    // size 7 but 8 columns.
    s.columns = static_cast<int>(size.x) + 1;
    s.rows = static_cast<int>(size.y) + 1;
    s.origin = {static_cast<int>(std::lround(min.x)), static_cast<int>(std::lround(min.y))};
    // Every position starts as a Hole, and the cell loop below opens the real ones. Spread enters
    // only Empty positions, so holes act as walls.
    s.board.assign(static_cast<std::size_t>(s.columns) * static_cast<std::size_t>(s.rows), Hole);
    // Must come before highestKey is set back to 0, since it is still the previous run's value
    // that tells which frontiers were used. Otherwise old cells of higher keys would spread on the
    // new board.
    for (int k = 0; k <= s.highestKey; ++k) s.frontier[static_cast<std::size_t>(k)].clear();
    s.counts.fill(0);
    s.highestKey = 0;

    _cells.GetEntities(_buffer);
    for (GameEntity* cell : _buffer) {
        int key = Empty;
        if (cell->hasQorOccupation()) {
            // Occupant 0 becomes key 1, the same key the solution blocks get, and the one whose
            // share is measured. The range check guards the array accesses in Place.
            key = cell->qorOccupation().Value + 1;
            if (key < 1 || key > MaxKey)
                throw std::out_of_range("StarRequirementsSystem: occupant " + std::to_string(key - 1) +
                                        " is out of range");
        }
        Place(s, cell->qorGridCell().Value, key);
    }
    _buffer.clear();

    // The solution: the player's blocks as the level's author placed them.
    if (game.hasQorTutorialDrag()) {
        // Has to follow the cell loop, which would otherwise overwrite these positions with the
        // cells' own keys.
        for (const engine::Vector2& cell : game.qorTutorialDrag().Value)
            Place(s, {engine::Mathf::RoundToInt(cell.x), engine::Mathf::RoundToInt(cell.y)}, 1);
    }
}

// Grows all owners in rounds, one step per owner and round. It ends because each further round
// requires that at least one Empty cell was taken, and a taken cell never becomes Empty again.
void StarRequirementsSystem::Spread(Simulation& s) {
    bool moving = true;
    while (moving) {
        moving = false;
        // Owners in ascending key order: a cell two owners reach in the same step goes to the lower one.
        for (int k = 1; k <= s.highestKey; ++k) {
            std::vector<engine::Vector2Int>& frontier = s.frontier[static_cast<std::size_t>(k)];
            if (frontier.empty()) continue;
            s.next.clear();
            for (const engine::Vector2Int c : frontier) {
                for (const engine::Vector2Int d : Neighbours) {
                    const engine::Vector2Int n = c + d;
                    if (n.x < 0 || n.y < 0 || n.x >= s.columns || n.y >= s.rows) continue;
                    int8_t& owner = s.board[static_cast<std::size_t>(n.y * s.columns + n.x)];
                    if (owner != Empty) continue;
                    owner = static_cast<int8_t>(k);
                    // Collected apart from the frontier being walked: appending to that one would
                    // invalidate the loop and let an owner advance several steps in one round.
                    s.next.push_back(n);
                    ++s.counts[static_cast<std::size_t>(k)];
                }
            }
            // Cells taken now spread in the next step; an owner that took nothing is done.
            frontier.swap(s.next);
            if (!frontier.empty()) moving = true;
        }
    }
}

// In a row of five cells with key 1 at the left end and key 2 at the right, each takes its
// neighbour, then key 1 gets the middle first. It holds 3 of 5 cells, a potential of 60.
float StarRequirementsSystem::CalculatePotential() {
    CreateBoard(_simulation);
    Spread(_simulation);
    const int cells = _cells.count();
    if (cells == 0) return 0.0f;
    // Every cell counts in the denominator: the enemies' and those no colour reaches.
    return static_cast<float>(_simulation.counts[1]) / static_cast<float>(cells) * 100.0f;
}

void StarRequirementsSystem::Thresholds(float potential, const std::vector<float>& fractions,
                                        std::vector<int32_t>& out) {
    out.resize(fractions.size());
    for (std::size_t i = 0; i < fractions.size(); ++i) out[i] = engine::Mathf::RoundToInt(potential * fractions[i]);
}

}  // namespace corvane
