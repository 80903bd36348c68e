#pragma once

#include <optional>
#include <type_traits>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace Qor {

// Where a part of a view's template sits below the view's object: the sibling indices from the view's object
// down to the part. A view copied from its template records the paths of its fields from the template and
// follows them in the copy, so that the copy drives its own parts and not the template's. A part outside the
// view's hierarchy (a shared template) has no path and is kept as it is.
class ViewPartPath {
public:
    static std::optional<std::vector<int>> Of(const engine::Component& view, const engine::Transform* part);
    // The part at the path below the view's object, or null when the copy does not have it.
    static engine::Transform* Follow(const engine::Component& view, const std::vector<int>& path);

    // Re-points a field after a copy: `path` recorded from the template (none: leave the field as it is).
    template <class T>
    static void Remap(const engine::Component& view, const std::optional<std::vector<int>>& path, T*& field);
};

}  // namespace Qor

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

namespace Qor {

template <class T>
void ViewPartPath::Remap(const engine::Component& view, const std::optional<std::vector<int>>& path, T*& field) {
    if (!path) return;
    engine::Transform* transform = Follow(view, *path);
    if constexpr (std::is_same_v<T, engine::Transform>) {
        field = transform;
    } else if constexpr (std::is_same_v<T, engine::GameObject>) {
        field = transform != nullptr ? &transform->gameObject() : nullptr;
    } else {
        field = transform != nullptr ? transform->gameObject().GetComponent<T>() : nullptr;
    }
}

}  // namespace Qor
