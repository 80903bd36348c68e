/*
 * Creates a UI object, parents it and then lays it out through its rectangle.
 */
#include "ui/views/PrefabBuilding.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace corvane {

engine::GameObject& PrefabBuilding::UiChild(engine::GameObject& parent, const char* name, engine::Vector2 anchorMin,
                                            engine::Vector2 anchorMax, engine::Vector2 sizeDelta,
                                            engine::Vector2 position) {
    engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(name);
    child->transform().SetParent(&parent.transform(), false);
    // The cast holds because CreateWith gave the child a RectTransform as its transform. Anchors
    // (0,0) to (1,1) with the default size and position make the child fill its parent.
    auto& rect = static_cast<engine::RectTransform&>(child->transform());
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
    return *child;
}

}  // namespace corvane
