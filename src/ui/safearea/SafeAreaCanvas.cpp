/*
 * Resizes a canvas and its edge spacers so that the content stays clear of the hidden strips. A
 * copied canvas starts with only the names of its spacers; Awake turns these into pointers to its
 * own children, and OnAnySafeArea sets the scaler, then the spacer sizes, then refreshes the
 * layout. An edge whose spacer is unset or not found is skipped.
 */
#include "ui/safearea/SafeAreaCanvas.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "ui/safearea/SafeAreaUtil.hpp"

namespace corvane {

namespace {

// A null spacer gives an empty name, for which FindSpacer returns null without searching.
std::string NameOf(const engine::LayoutElement* element) {
    return element != nullptr ? element->gameObject().name() : std::string();
}

engine::LayoutElement* FindSpacer(engine::GameObject& root, const std::string& name) {
    if (name.empty()) return nullptr;
    // The first match wins, so a spacer's name needs to be unique among the layout elements below
    // the root.
    for (engine::LayoutElement* element : root.GetComponentsInChildren<engine::LayoutElement>(true))
        if (element->gameObject().name() == name) return element;
    return nullptr;
}

}  // namespace

// The four pointers stay null in the copy, since the template's pointers lead to the template's
// own children.
SafeAreaCanvas::SafeAreaCanvas(const SafeAreaCanvas& other)
    : Cloneable(other),
      _topName(NameOf(other.Top)),
      _bottomName(NameOf(other.Bottom)),
      _leftName(NameOf(other.Left)),
      _rightName(NameOf(other.Right)) {}

void SafeAreaCanvas::Awake() {
    engine::GameObject& root = gameObject();
    // Only null pointers are looked up, so a spacer assigned beforehand is kept.
    if (Top == nullptr) Top = FindSpacer(root, _topName);
    if (Bottom == nullptr) Bottom = FindSpacer(root, _bottomName);
    if (Left == nullptr) Left = FindSpacer(root, _leftName);
    if (Right == nullptr) Right = FindSpacer(root, _rightName);
}

void SafeAreaCanvas::OnAnySafeArea(AppEntity& /*entity*/, int32_t top, int32_t bottom, int32_t left, int32_t right) {
    if (!HasVisibleArea(top, bottom, left, right)) return;
    AppContext& app = *Contexts::sharedInstance().app;
    // Without factors the scaler keeps its resolution, and the spacers below take the plain pixel
    // sizes.
    if (auto* scaler = gameObject().GetComponent<engine::CanvasScaler>(); scaler != nullptr && app.hasSafeAreaFactor())
        scaler->referenceResolution = app.safeAreaFactor().RequiredCanvasSize;
    if (Top != nullptr) Top->preferredHeight = static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(top));
    if (Bottom != nullptr) Bottom->preferredHeight = static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(bottom));
    // Side strips never occur here; a side spacer would take the width of its strip.
    if (Left != nullptr) Left->preferredWidth = static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(left));
    if (Right != nullptr) Right->preferredWidth = static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(right));
    // The new sizes take effect now: the canvas takes its size from the new reference, then its layout
    // places the content between the spacers.
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->UpdateRect();
    // An object whose transform is not a RectTransform gets no rebuild.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace corvane
