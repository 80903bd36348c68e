/*
 * Prepares the emoji image and builds the opening steps of its animation; a derived class can
 * extend the sequence returned, which stays owned by this object.
 */
#include "ui/effects/EmojiViewBase.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "services/random/RandomService.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

UiImage* EmojiViewBase::ShowRandomEmoji() {
    UiImage* image = _image.Get(gameObject());
    if (image == nullptr) return nullptr;
    if (!_emojis.empty()) {
        const auto count = static_cast<int32_t>(_emojis.size());
        // The result is used as an index, so it has to lie from 0 to count - 1. Without a
        // generator the first emoji is shown.
        const int32_t index = RandomService::View != nullptr ? RandomService::View->Int(count) : 0;
        image->Sprite(_emojis[static_cast<std::size_t>(index)]);
    }
    if (engine::Image* engineImage = image->Image()) engineImage->SetNativeSize();
    // A squeeze killed midway leaves the image stretched, so the scale is reset.
    image->transform().SetLocalScale({1, 1, 1});
    return image;
}

tween::Sequence& EmojiViewBase::StartSqueeze(UiImage& image) {
    // Two live sequences would both write the image's scale.
    _emojiSequence.Kill();
    engine::Transform& t = image.transform();
    _emojiSequence = tween::Tweens::NewSequence();
    _emojiSequence.Append(tween::DOScale(t, SqueezeScale, _squeezeInDuration));
    _emojiSequence.Append(tween::DOScale(t, engine::Vector3(1, 1, 1), _squeezeOutDuration));
    _emojiSequence.SetLink(this);
    return _emojiSequence;
}

}  // namespace corvane
