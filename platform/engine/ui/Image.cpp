#include "engine/ui/Image.hpp"

#include <algorithm>

#include "engine/render/DrawList.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/world/Camera.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

float Image::preferredWidth() const {
    if (!sprite_) return 0.0f;
    Canvas* c = canvas();
    float ppu = c ? c->referencePixelsPerUnit : 100.0f;
    return sprite_->rect().width * ppu / sprite_->pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!sprite_) return 0.0f;
    Canvas* c = canvas();
    float ppu = c ? c->referencePixelsPerUnit : 100.0f;
    return sprite_->rect().height * ppu / sprite_->pixelsPerUnit();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

void Image::AppendDrawCommands(DrawList& list, const UiDrawContext& context) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Rect uv = sprite_ ? sprite_->uvRect() : Rect(0, 0, 1, 1);
    if (preserveAspect && sprite_ && sprite_->rect().height > 0 && r.height > 0) {
        float spriteAspect = sprite_->rect().width / sprite_->rect().height;
        float rectAspect = r.width / r.height;
        Vector2 pivot = rt->pivot();
        if (spriteAspect > rectAspect) {
            float h = r.width / spriteAspect;
            r = Rect(r.x, r.y + (r.height - h) * pivot.y, r.width, h);
        } else {
            float w = r.height * spriteAspect;
            r = Rect(r.x + (r.width - w) * pivot.x, r.y, w, r.height);
        }
    }
    DrawCommand c;
    c.kind = DrawKind::Rect;
    c.camera = static_cast<std::int16_t>(context.cameraIndex);
    c.layer = context.layer;
    c.color = color();
    c.color.a *= context.alpha;
    c.texture = sprite_ ? sprite_->texture().get() : nullptr;
    c.object = &gameObject();
    c.transform = &transform();
    if (type == Type::Filled) {
        if (fillAmount_ <= 0.0f) return;
        c.fillAmount = fillAmount_;
        c.fillOrigin = fillOrigin;
        c.fillClockwise = fillClockwise;
        if (fillMethod == FillMethod::Horizontal) {
            float w = r.width * fillAmount_, uw = uv.width * fillAmount_;
            if (fillOrigin == 1) {
                r = Rect(r.xMax() - w, r.y, w, r.height);
                uv = Rect(uv.xMax() - uw, uv.y, uw, uv.height);
            } else {
                r.width = w;
                uv.width = uw;
            }
        } else if (fillMethod == FillMethod::Vertical) {
            float h = r.height * fillAmount_, uh = uv.height * fillAmount_;
            if (fillOrigin == 1) {
                r = Rect(r.x, r.yMax() - h, r.width, h);
                uv = Rect(uv.x, uv.yMax() - uh, uv.width, uh);
            } else {
                r.height = h;
                uv.height = uh;
            }
        } else {
            c.fill = fillMethod == FillMethod::Radial90    ? DrawFill::Radial90
                     : fillMethod == FillMethod::Radial180 ? DrawFill::Radial180
                                                           : DrawFill::Radial360;
        }
    }
    c.uv = uv;
    QuadCorners(r, context, c);
    list.Add(c);
}

}  // namespace engine
