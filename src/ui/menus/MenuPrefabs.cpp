/*
 * Builds the main menu, the settings screen and popup frames as trees of game objects, giving each
 * widget its image, element and behaviour components. UiChild makes the rectangles; helpers such
 * as Stretched and TextButton start from it, then change anchors or add components. The two screen
 * builders need a root with a RectTransform and store the addresses of finished widgets in the
 * view's fields, which is how the view reaches them later. Siblings are drawn in creation order,
 * so backgrounds come first and whatever lies on top comes later.
 */
#include "ui/menus/MenuPrefabs.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextAnchor.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "engine/world/Sprite.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/menus/MainMenuView.hpp"
#include "ui/menus/SettingsScreenView.hpp"
#include "ui/modal/BackAreaView.hpp"
#include "ui/modal/UiPopup.hpp"
#include "ui/modal/UiScreen.hpp"
#include "engine/VideoPlayer.hpp"
#include "ui/widgets/UiBackground.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "ui/widgets/UiSwitch.hpp"
#include "ui/xpromo/XpromoView.hpp"

namespace corvane {

namespace {

// Unchecked cast: the object must carry a RectTransform, as those from UiChild do. PopupPanel
// tests its root with a dynamic_cast instead.
engine::RectTransform& Rect(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

// A switch at the right end of a settings row. It only shows the setting: the row's button under it takes
// the press, so none of its images catches the pointer.
UiSwitch& RowSwitch(engine::GameObject& row, const char* name) {
    engine::GameObject& root = MenuPrefabs::UiChild(row, name, {170.0f, 96.0f});
    // Held to the row's right edge at any row width. The centre is 125 from it and half the width
    // is 85, which leaves 40 units free.
    Rect(root).SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    Rect(root).SetAnchoredPosition({-125.0f, 0.0f});
    root.AddComponent<UiElement>();
    auto part = [](engine::GameObject& parent, const char* name, engine::Vector2 size) -> UiImage& {
        engine::GameObject& object = MenuPrefabs::UiChild(parent, name, size);
        object.AddComponent<engine::Image>().raycastTarget = false;
        object.AddComponent<UiElement>();
        return object.AddComponent<UiImage>();
    };
    // Made in this order so that the knob is drawn over the inner plate and the inner over the
    // outer, which shows as a rim 10 units wide: (170 - 150) / 2 and (96 - 76) / 2.
    UiImage& outer = part(root, "Outer", {170.0f, 96.0f});
    UiImage& inner = part(root, "Inner", {150.0f, 76.0f});
    UiImage& knob = part(root, "Knob", {76.0f, 76.0f});
    auto& uiSwitch = root.AddComponent<UiSwitch>();
    uiSwitch.Outer = &outer;
    uiSwitch.Inner = &inner;
    uiSwitch.Knob = &knob;
    // The knob stops flush with the inner plate: (150 - 76) / 2 = 37 to either side puts its edge
    // at 37 + 38 = 75, half the plate's width. A new size for either needs new offsets here.
    uiSwitch.ToggleOnPosition = {37.0f, 0.0f};
    uiSwitch.ToggleOffPosition = {-37.0f, 0.0f};
    return uiSwitch;
}

// One row of the settings list: as wide as the list, starting at its left edge (the rows slide in from the
// right by their anchors).
engine::GameObject& Row(engine::GameObject& list, const char* name) {
    engine::GameObject& row = MenuPrefabs::UiChild(list, name, {0.0f, 150.0f});
    // With the pivot on the left edge, an anchored x of 0 puts that edge right on the anchor:
    // anchor x 0 is the row's resting place, anchor x 1 sets it just past the list's right side.
    Rect(row).SetPivot({0.0f, 0.5f});
    row.AddComponent<engine::LayoutElement>().preferredHeight = 150.0f;
    return row;
}

UiButton& RowButton(engine::GameObject& list, const char* name, std::string_view key) {
    engine::GameObject& row = Row(list, name);
    row.AddComponent<engine::Image>();
    row.AddComponent<UiImage>();
    row.AddComponent<UiElement>();
    engine::GameObject& label = MenuPrefabs::Stretched(row, "Label");
    // On a stretched rectangle the size delta is added to the parent's size: a row 900 wide gives
    // a label 780 wide, inset by 60 on each side.
    Rect(label).SetSizeDelta({-120.0f, 0.0f});
    UiLabel& text = MenuPrefabs::Label(label, key, 64.0f);
    text.Label()->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto& button = row.AddComponent<UiButton>();
    button.Label = &text;
    return button;
}

}  // namespace

engine::GameObject& MenuPrefabs::UiChild(engine::GameObject& parent, const char* name, engine::Vector2 size,
                                         engine::Vector2 position) {
    engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(name);
    child->transform().SetParent(&parent.transform(), false);
    engine::RectTransform& rect = Rect(*child);
    // Both anchors on one point make the size delta the plain size, whatever the parent's size,
    // and the position an offset from the parent's centre.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return *child;
}

engine::GameObject& MenuPrefabs::Stretched(engine::GameObject& parent, const char* name) {
    engine::GameObject& child = UiChild(parent, name, {0.0f, 0.0f});
    // With the anchors on opposite corners, the zero size from UiChild means no difference from
    // the parent, so the child follows its later resizes.
    Rect(child).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    return child;
}

// Call this before adding the other children, or the background is drawn over them. Its image
// ignores the pointer, so it takes no presses.
void MenuPrefabs::AddBackground(engine::GameObject& root, UiBackgroundStyle style) {
    engine::GameObject& background = Stretched(root, "Background");
    background.AddComponent<engine::Image>().raycastTarget = false;
    background.AddComponent<UiImage>();
    background.AddComponent<UiElement>();
    background.AddComponent<UiBackground>().Style = style;
}

engine::GameObject& MenuPrefabs::PopupPanel(engine::GameObject& root, engine::Vector2 size, bool blocking) {
    // A root with a plain transform is left as it is; the panel is still built under it.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&root.transform())) {
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<UiElement>();
    auto& popup = root.AddComponent<UiPopup>();
    engine::GameObject& panel = UiChild(root, "Panel", size);
    panel.AddComponent<engine::Image>();
    popup.Popup = &panel.AddComponent<UiImage>();
    panel.AddComponent<UiElement>();
    if (blocking) {
        // The panel's upper left corner, moved 80 inwards: (-370, 420) for a panel of 900 by 1000.
        // The button is 130 wide, so 15 units remain between it and the panel's edges.
        UiImageButton& back = BackButton(panel, {-size.x / 2.0f + 80.0f, size.y / 2.0f - 80.0f});
        back.gameObject().SetActive(false);
        popup.BackButton = &back;
    }
    return panel;
}

// Works on an object the caller has already sized, be it a stretched child or a whole row. The
// object must not have a text or element yet, as both are added here.
UiLabel& MenuPrefabs::Label(engine::GameObject& object, std::string_view key, float fontSize) {
    auto& text = object.AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    // A label leaves the press to the button under it.
    text.raycastTarget = false;
    // The label keeps its authored look; through its element it reads the theme's font for the language.
    object.AddComponent<UiElement>().IsThemeable = false;
    auto& label = object.AddComponent<UiLabel>();
    // An empty key is for callers whose text isn't a translation; they also clear IsLocalizable on
    // the returned label.
    if (!key.empty()) label.LocalizeTextKey(key);
    return label;
}

UiButton& MenuPrefabs::TextButton(engine::GameObject& parent, const char* name, std::string_view key,
                                  engine::Vector2 size, engine::Vector2 position, UiButtonStyle style) {
    engine::GameObject& object = UiChild(parent, name, size, position);
    object.AddComponent<engine::Image>();
    UiImage& image = object.AddComponent<UiImage>();
    object.AddComponent<UiElement>();
    // The font size follows the button's height alone: 200 gives 90, 140 gives 63 and 120 gives
    // 54.
    UiLabel& label = Label(Stretched(object, "Label"), key, size.y * 0.45f);
    auto& button = object.AddComponent<UiButton>();
    button.Style = style;
    button.Label = &label;
    button.Image = &image;
    return button;
}

UiImageButton& MenuPrefabs::IconButton(engine::GameObject& parent, const char* name, const char* sprite,
                                       engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject& object = UiChild(parent, name, size, position);
    object.AddComponent<engine::Image>().SetSprite(engine::Resources::Load<engine::Sprite>(sprite));
    UiImage& image = object.AddComponent<UiImage>();
    object.AddComponent<UiElement>();
    auto& button = object.AddComponent<UiImageButton>();
    button.Image = &image;
    return button;
}

UiImageButton& MenuPrefabs::BackButton(engine::GameObject& parent, engine::Vector2 position) {
    return IconButton(parent, "BackButton", "UiBackIcon", {130.0f, 130.0f}, position);
}

UiButton& MenuPrefabs::ListRowButton(engine::GameObject& list, const char* name, std::string_view key) {
    return RowButton(list, name, key);
}

UiSwitch& MenuPrefabs::ListRowSwitch(engine::GameObject& row, const char* name) { return RowSwitch(row, name); }

void MenuPrefabs::BuildMainMenu(engine::GameObject& root) {
    Rect(root).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Rect(root).SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<UiElement>();
    auto& view = root.AddComponent<MainMenuView>();
    root.AddComponent<corvane::UiScreen>();
    AddBackground(root);

    view.PlayButton = &TextButton(root, "PlayButton", Localization::KeyMainMenuPlayButton, {520.0f, 200.0f}, {0, 0},
                                  UiButtonStyle::Accent1);
    // From here down the column is spaced by hand, with 30 units between neighbours: the rate
    // button's centre is -260 - 70 - 30 - 70 = -430. Resizing or moving one button means shifting
    // those below it.
    view.SettingsButton =
        &TextButton(root, "SettingsButton", Localization::KeySettingsTitle, {520.0f, 140.0f}, {0.0f, -260.0f});
    view.RateButton = &TextButton(root, "RateButton", Localization::KeySettingsRateButton, {520.0f, 140.0f},
                                  {0.0f, -430.0f}, UiButtonStyle::Subtle);
    view.InstagramButton = &IconButton(root, "InstagramButton", "UiInstagramIcon", {140.0f, 140.0f}, {0.0f, -600.0f});

    // The cross-promotion tile in the upper right: a clip of another of the maker's games with its name.
    engine::GameObject& xpromo = UiChild(root, "XpromoView", {320.0f, 420.0f}, {330.0f, 560.0f});
    xpromo.AddComponent<engine::Image>();
    xpromo.AddComponent<UiImage>();
    xpromo.AddComponent<UiElement>();
    auto& player = xpromo.AddComponent<engine::VideoPlayer>();
    player.clip.Duration = 6.0f;
    auto& xpromoGroup = xpromo.AddComponent<engine::CanvasGroup>();
    engine::GameObject& xpromoTitle = UiChild(xpromo, "XpromoTitle", {300.0f, 80.0f}, {0.0f, -170.0f});
    UiLabel& titleLabel = Label(xpromoTitle, "", 44.0f);
    titleLabel.IsLocalizable = false;  // the promoted game's own name
    auto& tile = xpromo.AddComponent<XpromoView>();
    // The title is a child of the tile, so the tile's canvas group fades clip and name together.
    tile.VideoPlayer.Set(&player);
    tile.CanvasGroup.Set(&xpromoGroup);
    tile.Title.Set(&titleLabel);

    // The privacy reminder near the bottom, fading in as a whole through its canvas group.
    UiButton& reminder = TextButton(root, "GdprReminderButton", Localization::KeyGdprReminderButton, {420.0f, 120.0f},
                                    {0.0f, -760.0f}, UiButtonStyle::Accent2);
    view.GdprReminderButton = &reminder;
    view.GdprReminderButtonTransform = &Rect(reminder.gameObject());
    view.GdprReminderButtonCanvasGroup = &reminder.gameObject().AddComponent<engine::CanvasGroup>();
}

void MenuPrefabs::BuildSettingsScreen(engine::GameObject& root) {
    Rect(root).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Rect(root).SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<UiElement>();
    auto& view = root.AddComponent<SettingsScreenView>();
    auto& screen = root.AddComponent<corvane::UiScreen>();
    AddBackground(root);

    // A swipe to the right anywhere outside the rows takes the screen back.
    engine::GameObject& area = Stretched(root, "BackArea");
    // This image is what catches the pointer. The area is made before the title, back button and
    // list, so those lie above it and get their presses first.
    area.AddComponent<engine::Image>();
    area.AddComponent<BackAreaView>();

    engine::GameObject& title = UiChild(root, "Title", {800.0f, 140.0f}, {0.0f, 760.0f});
    Label(title, Localization::KeySettingsTitle, 88.0f);
    screen.BackButton = &BackButton(root, {-430.0f, 760.0f});

    // The list: the rows one below the other from its top.
    engine::GameObject& list = UiChild(root, "SectionContent", {900.0f, 1200.0f}, {0.0f, 0.0f});
    auto& layout = list.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 30.0f;
    // Otherwise the layout group would share the list's spare height out among the rows. The five
    // rows built below take 5 * 150 + 4 * 30 = 870 of the 1200 units, leaving 330 for what
    // features add.
    layout.childForceExpandHeight = false;
    view.SectionContent = &Rect(list);

    UiButton& sound = RowButton(list, "SoundButton", Localization::KeySettingsSoundButton);
    view.SoundButton = &sound;
    view.SoundSwitch = &RowSwitch(sound.gameObject(), "SoundSwitch");
    UiButton& vibration = RowButton(list, "VibrationButton", Localization::KeySettingsVibrationButton);
    view.VibrationButton = &vibration;
    view.VibrationSwitch = &RowSwitch(vibration.gameObject(), "VibrationSwitch");
    view.GdprButton = &RowButton(list, "GdprButton", Localization::KeySettingsGdprOptOutButton);
    view.RateButton = &RowButton(list, "RateButton", Localization::KeySettingsRateButton);

    engine::GameObject& version = Row(list, "AppVersionLabel");
    UiLabel& versionLabel = Label(version, "", 48.0f);
    versionLabel.IsLocalizable = false;  // the version is the application's own text
    view.AppVersionLabel = &versionLabel;
}

// Hands over the builder function, not a finished screen. Because of the check, a second call
// changes nothing.
void MenuPrefabs::RegisterPrefabs() {
    if (!engine::Addressables::HasPrefab("SettingsScreen"))
        engine::Addressables::RegisterUiPrefab("SettingsScreen", BuildSettingsScreen);
}

}  // namespace corvane
