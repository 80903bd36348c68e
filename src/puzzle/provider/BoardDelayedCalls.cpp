#include "puzzle/provider/BoardDelayedCalls.hpp"

#include <algorithm>
#include <memory>

#include "engine/StaticReset.hpp"

namespace corvane {

namespace {

std::unique_ptr<BoardDelayedCalls>& InstancePtr() {
    static std::unique_ptr<BoardDelayedCalls> instance;
    return instance;
}

}  // namespace

BoardDelayedCalls& BoardDelayedCalls::Instance() {
    std::unique_ptr<BoardDelayedCalls>& instance = InstancePtr();
    if (!instance) {
        engine::StaticReset::Register("corvane.BoardDelayedCalls", [] { StaticReload(); });
        instance = std::make_unique<BoardDelayedCalls>();
    }
    return *instance;
}

void BoardDelayedCalls::StaticReload() { InstancePtr().reset(); }

void BoardDelayedCalls::NewBoard() {
    // Killing does not run the calls; a handle whose tween has ended is inert.
    for (tween::Tween& tween : _kept) tween.Kill();
    _kept.clear();
    ++_board;
}

void BoardDelayedCalls::Keep(tween::Tween tween) {
    // Ended handles go first, so the list stays as short as the calls of one board.
    _kept.erase(std::remove_if(_kept.begin(), _kept.end(), [](const tween::Tween& t) { return !t.IsActive(); }),
                _kept.end());
    _kept.push_back(tween);
}

int BoardDelayedCalls::PendingCount() const {
    return static_cast<int>(
        std::count_if(_kept.begin(), _kept.end(), [](const tween::Tween& t) { return t.IsActive(); }));
}

}  // namespace corvane
