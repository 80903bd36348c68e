#pragma once

#include "ui/scroll/LoopScrollDataSource.hpp"

namespace corvane {

// A source for lists whose cells fill themselves from the index the list sends them: it provides nothing.
class LoopScrollSendIndexSource : public LoopScrollDataSource {
public:
    static LoopScrollSendIndexSource Instance;

    void ProvideData(ICell& /*cell*/, int /*index*/) override {}
};

inline LoopScrollSendIndexSource LoopScrollSendIndexSource::Instance;

}  // namespace corvane
