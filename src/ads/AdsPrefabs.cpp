/*
 * Builds the object trees used for the ads popups and makes two popups available under their asset
 * names. Child creates an anchored rectangle, and the other builders add components to such
 * rectangles: PopupRoot makes a backdrop and a centred panel, Label a text, Button an image with a
 * label inside. Child positions are fractions of the parent, so they scale with it, while the
 * panel has a fixed size.
 */
#include "ads/AdsPrefabs.hpp"

#include "ads/GenericWebViewPopup.hpp"
#include "ads/NoAdsAvailablePopupView.hpp"
#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextAnchor.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/modal/UiPopup.hpp"
#include "ui/widgets/UiBackground.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"

namespace corvane {

namespace {
// A name that already has a prefab keeps it and the new builder is dropped, so calling Register
// again changes nothing.
void RegisterIfAbsent(const char* name, engine::Addressables::PrefabBuilder builder) {
    if (!engine::Addressables::HasPrefab(name)) engine::Addressables::RegisterUiPrefab(name, std::move(builder));
}
}  // namespace

void AdsPrefabs::Register() {
    RegisterIfAbsent(NoAdsAvailablePopupView::AssetName, NoAdsAvailablePopupView::BuildPrefab);
    RegisterIfAbsent(GenericWebViewPopup::AssetName, GenericWebViewPopup::BuildPrefab);
}

engine::GameObject& AdsPrefabs::Child(engine::GameObject& parent, const char* name, float minX, float minY, float maxX,
                                      float maxY) {
    engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(name);
    child->transform().SetParent(&parent.transform(), false);
    // The cast holds because the object was created with a RectTransform just above.
    auto& rect = static_cast<engine::RectTransform&>(child->transform());
    rect.SetAnchors({minX, minY}, {maxX, maxY});
    // With no extra size the rectangle matches its anchors exactly: x from 0.05 to 0.95 covers 90%
    // of the parent's width.
    rect.SetSizeDelta({0.0f, 0.0f});
    return *child;
}

engine::GameObject& AdsPrefabs::PopupRoot(engine::GameObject& root, float width, float height) {
    // The root comes from the caller and may carry a plain transform; the stretching is then
    // skipped and the rest is still built.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&root.transform())) {
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<UiElement>();
    engine::GameObject& dim = Child(root, "Background", 0.0f, 0.0f, 1.0f, 1.0f);
    dim.AddComponent<engine::Image>();
    dim.AddComponent<UiImage>();
    dim.AddComponent<UiElement>();
    dim.AddComponent<UiBackground>().Style = UiBackgroundStyle::PopupBackground;

    // The anchors meet at the parent's centre, which alone gives a rectangle of no size. The size
    // delta set next replaces the zero from Child and so becomes the panel's full width and
    // height.
    engine::GameObject& panel = Child(root, "Panel", 0.5f, 0.5f, 0.5f, 0.5f);
    static_cast<engine::RectTransform&>(panel.transform()).SetSizeDelta({width, height});
    panel.AddComponent<engine::Image>();
    auto& image = panel.AddComponent<UiImage>();
    panel.AddComponent<UiElement>();
    panel.AddComponent<UiBackground>().Style = UiBackgroundStyle::Background;
    // Added after the panel because it keeps a pointer to the panel's image.
    root.AddComponent<UiPopup>().Popup = &image;
    return panel;
}

void AdsPrefabs::Label(engine::GameObject& parent, const char* name, std::string_view content, float size, float minY,
                       float maxY) {
    engine::GameObject& label = Child(parent, name, 0.05f, minY, 0.95f, maxY);
    auto& text = label.AddComponent<engine::Text>();
    text.SetText(std::string(content));
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    // The text takes no raycasts, so a tap on a button's label reaches the button behind it.
    text.raycastTarget = false;
    label.AddComponent<UiElement>().IsThemeable = false;
    label.AddComponent<UiLabel>().IsLocalizable = false;
}

UiButton& AdsPrefabs::Button(engine::GameObject& parent, const char* name, std::string_view content, float minX,
                             float minY, float maxX, float maxY) {
    engine::GameObject& button = Child(parent, name, minX, minY, maxX, maxY);
    button.AddComponent<engine::Image>();
    button.AddComponent<UiImage>();
    button.AddComponent<UiElement>();
    // The label spans the button's full height and, through Label's fixed anchors, the middle 90%
    // of its width.
    Label(button, "Label", content, 56.0f, 0.0f, 1.0f);
    return button.AddComponent<UiButton>();
}

}  // namespace corvane
