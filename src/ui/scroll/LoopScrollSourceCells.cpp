/*
 * Looks up the cell's ICell and reads the current source on each bind, so a source set later
 * applies from the next bind on.
 */
#include "ui/scroll/LoopScrollSourceCells.hpp"

#include "engine/GameObject.hpp"
#include "ui/scroll/ICell.hpp"
#include "ui/scroll/LoopScrollDataSource.hpp"

namespace corvane {

void LoopScrollSourceCells::BindCell(engine::GameObject& cell, int index) {
    if (_source == nullptr) return;
    if (ICell* target = cell.GetComponent<ICell>()) _source->ProvideData(*target, index);
}

}  // namespace corvane
