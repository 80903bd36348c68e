#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <vector>

#include "ecs/ISystem.hpp"
#include "engine/Math.hpp"

namespace ecs {
template <class TEntity>
class Collector;
template <class TEntity>
class Group;
}  // namespace ecs

namespace corvane {
class Contexts;
class GameEntity;
class GameStateEntity;
}  // namespace corvane

namespace Qor {

// The win check. While the board spreads (QorSpread), every frame in which an occupation changed or in which
// the spreading started, it looks at the whole board; once no cell is empty, or once a spreading step claimed
// no cell while empty cells remain (a pocket no colour can reach: the board is judged as it stands), it counts the cells of every
// colour, picks the best occupant (the higher one on a tie, so the player needs strictly more cells than every
// enemy), places one result sign per colour (QorFinishSign), ends play (QorRoundFinished and QorLevelFinished
// set, QorSpread cleared) and schedules, on unscaled time, the camera's zoom-out after 0.5 s and the result
// after 0.1 s per row of the board's height: LevelComplete (a won bonus level turns the level type back to
// "Normal" and sets QorFlagJustCompletedBonusLevel) or LevelFailed.
//
// The scheduled calls belong to the board they judged: a new board or a level clean-up cancels them
// (BoardDelayedCalls), and the result is dropped when its board is gone or a result is already set.
class CheckCompleteSystem : public ecs::IReactiveSystem {
    ECS_SYSTEM_NAME("Qor.CheckCompleteSystem")

public:
    explicit CheckCompleteSystem(corvane::Contexts& contexts);
    ~CheckCompleteSystem() override;

    void Activate() override;
    void Deactivate() override;
    void Clear() override;
    void Execute() override;

    // Where each occupant's sign stands after the last full count (none for an occupant without a cell).
    struct Anchor {
        bool has = false;
        engine::Vector2Int cell;
    };
    const std::vector<Anchor>& anchors() const { return _anchors; }

private:
    // `stalled`: the last spreading step claimed no cell, so empty cells do not hold the round back.
    void Check(bool stalled);
    // Whether `point` is close to the anchor of an occupant other than `occupant`.
    bool IsCloseToOtherAnchor(engine::Vector2Int point, int occupant) const;
    void ScheduleZoomOut();
    void ScheduleResult(bool playerWon);
    // The one-cell set of an occupant's sign, the occupant's set of an earlier round when no sign holds it now.
    std::shared_ptr<std::set<engine::Vector2Int>> AnchorSet(std::size_t occupant, engine::Vector2Int cell);

    corvane::Contexts& _contexts;
    ecs::Group<corvane::GameEntity>& _cells;
    std::unique_ptr<ecs::Collector<corvane::GameEntity>> _occupationChanged;
    std::unique_ptr<ecs::Collector<corvane::GameStateEntity>> _spreadStarted;
    std::unique_ptr<ecs::Collector<corvane::GameEntity>> _spreadStepped;
    std::vector<corvane::GameEntity*> _buffer;
    std::vector<int> _counts;
    std::vector<Anchor> _anchors;
    std::vector<std::shared_ptr<std::set<engine::Vector2Int>>> _anchorSets;
};

}  // namespace Qor
