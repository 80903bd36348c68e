/*
 * Registers a builder that puts the opt-out popup together in code: a root stretched over its
 * parent, and in it a panel with a title and a back button. The builder wires these objects into
 * two components on the root: the view keeps the title and the button, the UiPopup presenter the
 * panel's image and the same button.
 */
#include "consent/standins/GdprOptOutPopup.hpp"

#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/modal/UiPopup.hpp"
#include "ui/widgets/UiBackground.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"

namespace corvane {

void GdprOptOutPopup::RegisterPrefab() {
    // A prefab already registered under this name is kept, so a second call changes nothing.
    if (engine::Addressables::HasPrefab(PrefabName)) return;
    engine::Addressables::RegisterUiPrefab(PrefabName, [](engine::GameObject& root) {
        auto& rect = static_cast<engine::RectTransform&>(root.transform());
        // Anchors from 0 to 1 with a size delta of zero keep the root exactly as large as its
        // parent, whatever the screen size.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        root.AddComponent<UiElement>();
        root.AddComponent<engine::CanvasGroup>();
        auto& view = root.AddComponent<GdprOptOutPopup>();
        auto& presenter = root.AddComponent<corvane::UiPopup>();

        engine::GameObject& panel = MenuPrefabs::UiChild(root, "Popup", {900.0f, 700.0f});
        panel.AddComponent<engine::Image>();
        UiImage& image = panel.AddComponent<UiImage>();
        panel.AddComponent<UiElement>();
        panel.AddComponent<UiBackground>().Style = UiBackgroundStyle::GdprBackground;
        presenter.Popup = &image;

        engine::GameObject& title = MenuPrefabs::UiChild(panel, "Title", {560.0f, 160.0f}, {0.0f, 200.0f});
        UiLabel& label = MenuPrefabs::Label(title, Localization::KeyGdprOptOutTitle, 72.0f);
        // The title takes the privacy screens' title look from the theme.
        title.GetComponent<UiElement>()->IsThemeable = true;
        label.Style = UiLabelStyle::GdprTitle;
        view.TitleLabel = &label;
        UiButtonBase& back = MenuPrefabs::BackButton(panel, {-340.0f, 240.0f});
        view.BackButton = &back;
        presenter.BackButton = &back;
    });
}

}  // namespace corvane
