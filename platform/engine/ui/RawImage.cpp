/*
 * Draws its texture as one rectangle, with the colour's alpha multiplied by the alpha handed down
 * in the context.
 */
#include "engine/ui/RawImage.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture_) return;
    // With both anchors on one point the size delta is the whole size. A 64 by 32 texture with a
    // uvRect of 0.5 by 1 becomes 32 by 32.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(
        {static_cast<float>(texture_->width()) * uvRect.width, static_cast<float>(texture_->height()) * uvRect.height});
}

void RawImage::AppendDrawCommands(DrawList& list, const UiDrawContext& context) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    DrawCommand c;
    c.kind = DrawKind::Rect;
    c.camera = static_cast<std::int16_t>(context.cameraIndex);
    c.layer = context.layer;
    c.color = color();
    c.color.a *= context.alpha;
    c.texture = texture_.get();
    c.uv = uvRect;
    c.object = &gameObject();
    c.transform = &transform();
    QuadCorners(rt->rect(), context, c);
    list.Add(c);
}

}  // namespace engine
