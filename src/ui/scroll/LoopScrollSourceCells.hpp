#pragma once

#include <functional>

#include "engine/ui/LoopScrollRect.hpp"

namespace corvane {

class LoopScrollDataSource;

// Feeds a recycling scroll list from a data source: new cells come from `createCell`, and binding a cell
// hands its ICell component (on the cell object) to the source's ProvideData for the row. A cell without
// an ICell, or a list without a source, binds nothing.
class LoopScrollSourceCells : public engine::ILoopScrollCells {
public:
    explicit LoopScrollSourceCells(std::function<engine::GameObject&()> createCell)
        : _createCell(std::move(createCell)) {}

    void SetSource(LoopScrollDataSource* source) { _source = source; }
    LoopScrollDataSource* source() const { return _source; }

    engine::GameObject& CreateCell() override { return _createCell(); }
    void BindCell(engine::GameObject& cell, int index) override;

private:
    std::function<engine::GameObject&()> _createCell;
    LoopScrollDataSource* _source = nullptr;
};

}  // namespace corvane
