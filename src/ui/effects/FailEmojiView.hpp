#pragma once

#include "ui/effects/EmojiViewBase.hpp"

namespace corvane {

// The emoji of the failed-level popup: a random one that keeps squeezing while it is shown.
class FailEmojiView : public engine::Cloneable<FailEmojiView, EmojiViewBase> {
public:
    FailEmojiView() = default;
    FailEmojiView(const FailEmojiView& other) : Cloneable(other) {}

protected:
    void OnEnable() override;
};

}  // namespace corvane
