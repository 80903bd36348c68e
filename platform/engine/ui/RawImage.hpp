#pragma once

#include <memory>

#include "engine/ui/Graphic.hpp"
#include "engine/world/Texture2D.hpp"

namespace engine {

// A texture (or part of it, uvRect) filling its rectangle.
class RawImage : public Cloneable<RawImage, Graphic> {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    Rect uvRect{0, 0, 1, 1};

    void SetNativeSize();
    void AppendDrawCommands(DrawList& list, const UiDrawContext& context) const override;

private:
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
