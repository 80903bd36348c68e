#pragma once

namespace corvane {

class Contexts;
class GameEntity;

// A row view of a recycling scroll list: shows the entity of its row.
class ICell {
public:
    virtual ~ICell() = default;
    virtual void Setup(Contexts& contexts, GameEntity& entity) = 0;
};

}  // namespace corvane
