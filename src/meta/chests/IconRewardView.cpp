/*
 * Switches a reward's object on or off and passes its sprite to and from the image.
 */
#include "meta/chests/IconRewardView.hpp"

#include <memory>

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Sprite.hpp"

namespace corvane {

void IconRewardView::SetActive(bool active) { gameObject().SetActive(active); }

void IconRewardView::SetIcon(engine::Sprite* sprite) {
    // Aliasing an empty shared_ptr gives a pointer without a control block, so the image never
    // deletes the sprite.
    if (engine::Image* icon = Icon.Get(gameObject()))
        icon->SetSprite(std::shared_ptr<engine::Sprite>(std::shared_ptr<engine::Sprite>{}, sprite));
}

engine::Sprite* IconRewardView::IconSprite() const {
    engine::Image* icon = Icon.Get(gameObject());
    return icon != nullptr ? icon->sprite().get() : nullptr;
}

}  // namespace corvane
