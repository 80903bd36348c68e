#pragma once

#include <memory>

#include "async/CompletionSource.hpp"
#include "ui/modal/ModalUiPopup.hpp"

namespace corvane {

// The popup of a closed region. It keeps the start-up's completion source and nothing completes it: the game
// stays on it for the rest of the run, and the back key does nothing.
class BlockedRegionPopup : public engine::Cloneable<BlockedRegionPopup, ModalUiPopup> {
public:
    static constexpr const char* PrefabName = "BlockedRegionPopup";

    BlockedRegionPopup() = default;
    BlockedRegionPopup(const BlockedRegionPopup& other) : Cloneable(other) {}

    void Link(Contexts& contexts, GameEntity& entity) override;

private:
    std::shared_ptr<async::CompletionSource<bool>> tcs;
};

}  // namespace corvane
