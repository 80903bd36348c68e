#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace corvane {

// A reward shown by its picture: switched on and off as a whole, with the icon set from a sprite.
class IconRewardView : public engine::Cloneable<IconRewardView, engine::Behaviour> {
public:
    IconRewardView() = default;
    IconRewardView(const IconRewardView& other) : Cloneable(other), Icon(other.Icon) {}

    WidgetRef<engine::Image> Icon;

    void SetActive(bool active);
    // The sprite is not owned: skin records and the catalogue keep theirs alive.
    void SetIcon(engine::Sprite* sprite);
    engine::Sprite* IconSprite() const;
};

}  // namespace corvane
