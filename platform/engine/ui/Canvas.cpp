/*
 * Tracks the enabled canvases and fits screen-space root canvases to the screen. OnEnable and
 * OnDisable keep two registrations in step, the global list and the one on the rect transform.
 * ForceUpdateCanvases runs UpdateRect over the global list and then applies the layout groups,
 * which therefore see the new sizes. The root and camera queries walk the parents or read fields
 * afresh on each call, so nothing has to be invalidated when the hierarchy changes.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Camera.hpp"

namespace engine {
namespace {

std::vector<Canvas*>& canvases() {
    static std::vector<Canvas*> list = [] {
        StaticReset::Register("engine.Canvas", [] { canvases().clear(); });
        return std::vector<Canvas*>{};
    }();
    return list;
}

}  // namespace

Canvas::Canvas(const Canvas& other)
    : Cloneable(other),
      renderMode(other.renderMode),
      sortingOrder(other.sortingOrder),
      overrideSorting(other.overrideSorting),
      planeDistance(other.planeDistance),
      referencePixelsPerUnit(other.referencePixelsPerUnit),
      worldCamera_(other.worldCamera_),
      scaleFactor_(other.scaleFactor_) {}

const std::vector<Canvas*>& Canvas::enabledCanvases() { return canvases(); }

void Canvas::OnEnable() {
    auto& list = canvases();
    // The search keeps a canvas from being listed twice if it is enabled again while still
    // registered.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    if (RectTransform* rt = rectTransform())
        if (std::find(rt->canvases_.begin(), rt->canvases_.end(), this) == rt->canvases_.end())
            rt->canvases_.push_back(this);
    // Something to draw: make sure the render slot runs.
    RenderSystem::Instance().Install();
    // Fits the rect at once, so its size is usable before the next frame is rendered.
    UpdateRect();
}

void Canvas::OnDisable() {
    std::erase(canvases(), this);
    if (RectTransform* rt = rectTransform()) std::erase(rt->canvases_, this);
}

RectTransform* Canvas::rectTransform() const { return Component::As<RectTransform>(&transform()); }

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* canvas = Component::As<Canvas>(c.get()); canvas && canvas->IsAlive() && canvas->enabled())
                return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* canvas = Component::As<Canvas>(c.get()); canvas && canvas->IsAlive() && canvas->enabled())
                root = canvas;
    return root;
}

Camera* Canvas::eventCamera() const {
    if (renderMode != RenderMode::WorldSpace) return nullptr;
    if (Camera* c = worldCamera_.get()) return c;
    return Camera::main();
}

void Canvas::UpdateRect() {
    RectTransform* rt = rectTransform();
    // World-space canvases keep their own placement and nested ones belong to their root, so
    // neither is resized here.
    if (!rt || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    float scale = 1.0f;
    if (auto* scaler = gameObject().GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        scale = scaler->ComputeScaleFactor(w, h, Screen::dpi());
        referencePixelsPerUnit = scaler->referencePixelsPerUnit;
    }
    // Guards the divisions below against a zero or negative factor.
    if (scale <= 0) scale = 1.0f;
    scaleFactor_ = scale;
    // On a 1920 by 1080 screen with scale 2 the rect is 960 by 540 units, which the scale set
    // below brings back to 1920 by 1080 pixels.
    Vector2 size{w / scale, h / scale};
    // With both anchors at one point the size delta is the rect's size itself, whatever the
    // parent's size. Here and below, values are compared first so that an unchanged canvas is not
    // written to.
    if (rt->anchorMin() != Vector2::zero() || rt->anchorMax() != Vector2::zero())
        rt->SetAnchors(Vector2::zero(), Vector2::zero());
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    // A root canvas is placed by the screen, not by its layout values: centred, unturned, scaled, in world
    // terms (a plain parent transform does not move it).
    Vector3 position{w * 0.5f, h * 0.5f, 0.0f};
    if (!rt->parent()) {
        if (rt->localPosition() != position) rt->SetLocalPosition(position);
        if (rt->localScale() != Vector3(scale, scale, scale)) rt->SetLocalScale({scale, scale, scale});
        if (rt->localRotation() != Quaternion::identity()) rt->SetLocalRotation(Quaternion::identity());
    } else {
        rt->SetPosition(position);
        rt->SetRotation(Quaternion::identity());
        Vector3 parentScale = rt->parent()->lossyScale();
        // Divides out the parent's world scale: a wanted scale of 2 under a parent scaled by 4
        // gives a local 0.5. An axis the parent scales to zero cannot be divided, so it takes the
        // wanted scale as it is.
        auto over = [](float a, float b) { return b != 0.0f ? a / b : a; };
        rt->SetLocalScale({over(scale, parentScale.x), over(scale, parentScale.y), over(scale, parentScale.z)});
    }
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : canvases())
        if (c->IsAlive()) c->UpdateRect();
    LayoutGroup::ApplyAll();
}

}  // namespace engine
