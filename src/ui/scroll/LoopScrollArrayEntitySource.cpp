/*
 * Serves list rows from a vector of entity pointers, checking the index before each access.
 */
#include "ui/scroll/LoopScrollArrayEntitySource.hpp"

#include <stdexcept>
#include <string>

#include "model/Contexts.hpp"
#include "ui/scroll/ICell.hpp"

namespace corvane {

GameEntity& LoopScrollArrayEntitySource::Item(int index) const {
    // Tested before the cast below, which would turn -1 into a huge index; with three entities the
    // valid rows are 0 to 2.
    if (index < 0 || index >= Count())
        throw std::out_of_range("LoopScrollArrayEntitySource: row " + std::to_string(index) + " of " +
                                std::to_string(Count()));
    return *objectsToFill[static_cast<std::size_t>(index)];
}

void LoopScrollArrayEntitySource::ProvideData(ICell& cell, int index) {
    cell.Setup(Contexts::sharedInstance(), Item(index));
}

}  // namespace corvane
