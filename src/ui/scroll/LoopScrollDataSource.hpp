#pragma once

namespace corvane {

class ICell;

// What a recycling scroll list asks for each visible row: fill this cell with the row at that index.
class LoopScrollDataSource {
public:
    virtual ~LoopScrollDataSource() = default;
    virtual void ProvideData(ICell& cell, int index) = 0;
};

}  // namespace corvane
