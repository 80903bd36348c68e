/*
 * Lets a copied canvas find its own layers: the copy constructor notes the names of the template's
 * layers, and Awake looks them up below the new root.
 */
#include "ui/views/SafeCanvasView.hpp"

#include "engine/GameObject.hpp"

namespace corvane {

namespace {

// A missing layer yields an empty name, which FindLayer answers with null.
std::string NameOf(const StavoView* view) { return view != nullptr ? view->gameObject().name() : std::string(); }

// The root is skipped even if its name matches; among children with equal names the first one
// listed wins.
StavoView* FindLayer(engine::GameObject& root, const std::string& name) {
    if (name.empty()) return nullptr;
    for (StavoView* view : root.GetComponentsInChildren<StavoView>(true))
        if (&view->gameObject() != &root && view->gameObject().name() == name) return view;
    return nullptr;
}

}  // namespace

SafeCanvasView::SafeCanvasView(const SafeCanvasView& other)
    : Cloneable(other),
      _backgroundName(NameOf(other.UnsafeBackground)),
      _contentName(NameOf(other.Content)),
      _foregroundName(NameOf(other.UnsafeForeground)) {}

void SafeCanvasView::Awake() {
    // Copies are whole when Awake runs: resolve the layers of this copy.
    engine::GameObject& root = engine::Component::gameObject();
    // Layers already assigned are kept; only null ones are looked up.
    if (UnsafeBackground == nullptr) UnsafeBackground = FindLayer(root, _backgroundName);
    if (Content == nullptr) Content = FindLayer(root, _contentName);
    if (UnsafeForeground == nullptr) UnsafeForeground = FindLayer(root, _foregroundName);
}

}  // namespace corvane
