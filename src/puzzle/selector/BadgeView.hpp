#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Image.hpp"

namespace Qor {

// The badge of a played level's selector item: a coloured mark on the image of its own object.
class BadgeView : public engine::Cloneable<BadgeView, engine::Behaviour> {
public:
    BadgeView() = default;
    BadgeView(const BadgeView& other) : Cloneable(other) {}

    void SetColor(engine::Color color) {
        if (engine::Image* image = _badgeImage != nullptr ? _badgeImage : GetComponent<engine::Image>()) {
            _badgeImage = image;
            image->SetColor(color);
        }
    }

private:
    engine::Image* _badgeImage = nullptr;
};

}  // namespace Qor
