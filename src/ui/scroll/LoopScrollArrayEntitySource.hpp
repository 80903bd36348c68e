#pragma once

#include <vector>

#include "ui/scroll/LoopScrollDataSource.hpp"

namespace corvane {

class GameEntity;

// Rows from a fixed array of entities: row i is the i-th entity. The owner builds a new source when its set
// of entities changes.
class LoopScrollArrayEntitySource : public LoopScrollDataSource {
public:
    explicit LoopScrollArrayEntitySource(std::vector<GameEntity*> objectsToFill)
        : objectsToFill(std::move(objectsToFill)) {}

    int Count() const { return static_cast<int>(objectsToFill.size()); }
    GameEntity& Item(int index) const;

    // Sets the cell up with the shared contexts and the row's entity. An index outside the array throws
    // std::out_of_range (the list only asks for indices below Count).
    void ProvideData(ICell& cell, int index) override;

private:
    std::vector<GameEntity*> objectsToFill;
};

}  // namespace corvane
