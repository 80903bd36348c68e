#pragma once

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace uitest {

inline engine::RectTransform& RT(engine::GameObject* o) { return static_cast<engine::RectTransform&>(o->transform()); }

// A UI object under `parent` (its local values kept).
inline engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent,
                                    engine::Vector2 size = {100, 100}, engine::Vector2 anchoredPosition = {}) {
    auto* o = engine::GameObject::CreateWith<engine::RectTransform>(name);
    if (parent) o->transform().SetParent(&parent->transform(), false);
    RT(o).SetSizeDelta(size);
    RT(o).SetAnchoredPosition(anchoredPosition);
    return o;
}

inline engine::GameObject* OverlayCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* o = engine::GameObject::CreateWith<engine::RectTransform>(name);
    auto& canvas = o->AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.UpdateRect();
    return o;
}

}  // namespace uitest
