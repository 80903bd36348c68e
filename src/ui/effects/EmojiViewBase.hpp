#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class Sprite;
}

namespace corvane {

// What the two emoji animations of the level-result popups share: a random emoji of the set on the image
// each time the object becomes active (drawn from the view's random generator, so the game's own sequence is
// untouched), at its native size, and an endless squeeze that stops when the object goes inactive.
class EmojiViewBase : public engine::Behaviour {
public:
    // How far the squeeze goes: a little wider and lower.
    static constexpr engine::Vector3 SqueezeScale{1.05f, 0.95f, 1.0f};

    WidgetRef<UiImage> _image;
    std::vector<std::shared_ptr<engine::Sprite>> _emojis;
    float _squeezeInDuration = 0.15f;
    float _squeezeOutDuration = 0.15f;

    // The running animation (inactive while the object is).
    const tween::Sequence& Sequence() const { return _emojiSequence; }

protected:
    EmojiViewBase() = default;
    EmojiViewBase(const EmojiViewBase& other)
        : engine::Behaviour(other),
          _image(other._image),
          _emojis(other._emojis),
          _squeezeInDuration(other._squeezeInDuration),
          _squeezeOutDuration(other._squeezeOutDuration) {}

    void OnDisable() override { _emojiSequence.Kill(); }
    void OnDestroy() override { _emojiSequence.Kill(); }

    // A random emoji at its native size; the image at scale one. Returns the image (null without one).
    UiImage* ShowRandomEmoji();
    // A new sequence (the previous one killed) that starts with the squeeze in and out.
    tween::Sequence& StartSqueeze(UiImage& image);

    tween::Sequence _emojiSequence;
};

}  // namespace corvane
