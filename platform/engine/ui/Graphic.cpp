#include "engine/ui/Graphic.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Camera.hpp"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    if (!rtKnown_) {
        rt_ = Component::As<RectTransform>(&transform());
        rtKnown_ = true;
    }
    return rt_;
}

void Graphic::OnEnable() {
    if (RectTransform* rt = rectTransform())
        if (std::find(rt->graphics_.begin(), rt->graphics_.end(), this) == rt->graphics_.end())
            rt->graphics_.push_back(this);
}

void Graphic::OnDisable() {
    if (RectTransform* rt = rectTransform()) std::erase(rt->graphics_, this);
}

Canvas* Graphic::canvas() const {
    for (Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* canvas = Component::As<Canvas>(c.get()); canvas && canvas->IsAlive() && canvas->enabled())
                return canvas;
    return nullptr;
}

void Graphic::QuadCorners(const Rect& local, const UiDrawContext& context, DrawCommand& command) const {
    // The world placement once (position, rotation and scale from one walk up the parents), then four corners
    // from it.
    const RenderSystem::WorldFrame frame(transform());
    const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0},
                                {local.xMin(), local.yMax(), 0},
                                {local.xMax(), local.yMax(), 0},
                                {local.xMax(), local.yMin(), 0}};
    CameraProjection fallback;
    const CameraProjection* view = context.projection;
    if (context.camera && !view) {
        fallback = context.camera->GetProjection();
        view = &fallback;
    }
    for (int i = 0; i < 4; ++i) {
        Vector3 world = frame.Apply(corners[i]);
        command.corners[static_cast<std::size_t>(i)] =
            view ? view->WorldToScreenPoint(world) : Vector3(world.x, world.y, 0);
    }
    if (view) command.depth = view->WorldToScreenPoint(frame.position).z;
}

void Graphic::AppendDrawCommands(DrawList& list, const UiDrawContext& context) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    DrawCommand c;
    c.kind = DrawKind::Rect;
    c.camera = static_cast<std::int16_t>(context.cameraIndex);
    c.layer = context.layer;
    c.color = color_;
    c.color.a *= context.alpha;
    c.object = &gameObject();
    c.transform = &transform();
    QuadCorners(rt->rect(), context, c);
    list.Add(c);
}

bool Graphic::Raycast(Vector2 screen, const Camera* camera) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screen, camera);
}

}  // namespace engine
