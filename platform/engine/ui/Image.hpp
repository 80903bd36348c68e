#pragma once

#include <memory>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/world/Sprite.hpp"

namespace engine {

// A sprite (or a plain colour when there is none) filling its rectangle. Filled images show fillAmount of
// it: linear fills shrink the quad from the fill origin; radial fills are left to the backend.
class Image : public Cloneable<Image, Graphic>, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top; radial: the starting corner
    // or edge, as the backend reads it.

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to [0, 1]

    // Sizes the rectangle to the sprite's pixels (scaled by the canvas' pixels per unit).
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

    void AppendDrawCommands(DrawList& list, const UiDrawContext& context) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
