/*
 * Builds the level selector's object trees in code and registers the builders as UI prefabs. Small
 * helpers make a picture or a text, the list item and the stand-alone bonus item share one frame
 * and one bonus look, and the screen holds an empty list whose cells and items are created at run
 * time. The child names are a contract: views look their parts up by name, so a renamed child is
 * no longer found.
 */
#include "puzzle/selector/LevelSelectorPrefabs.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LoopScrollRect.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Sprite.hpp"
#include "puzzle/selector/BadgeView.hpp"
#include "puzzle/selector/LevelBonusItemView.hpp"
#include "puzzle/selector/LevelCompletePopupLvSelectorButton.hpp"
#include "puzzle/selector/LevelItemView.hpp"
#include "puzzle/selector/LevelItemViewCell.hpp"
#include "puzzle/selector/LevelSelectorView.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/modal/UiScreen.hpp"
#include "ui/widgets/UiBackground.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/UiImageButton.hpp"

namespace Qor {
namespace {

using corvane::MenuPrefabs;

// The cast is unchecked, so pass only objects whose transform is a RectTransform; anything else is
// undefined behaviour.
engine::RectTransform& Rect(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

// Without a sprite the image is left as a plain area of the given colour. Pictures ignore the
// pointer unless takesClicks is set, so decoration laid over an item's HitArea does not take the
// click from it.
engine::Image& Picture(engine::GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 position,
                       const char* sprite = nullptr, engine::Color color = engine::Color::white(),
                       bool takesClicks = false) {
    engine::GameObject& object = MenuPrefabs::UiChild(parent, name, size, position);
    auto& image = object.AddComponent<engine::Image>();
    if (sprite != nullptr) image.SetSprite(engine::Resources::Load<engine::Sprite>(sprite));
    image.SetColor(color);
    image.raycastTarget = takesClicks;
    return image;
}

corvane::UiLabel& Text(engine::GameObject& parent, const char* name, const char* text, float fontSize,
                       engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject& object = MenuPrefabs::UiChild(parent, name, size, position);
    corvane::UiLabel& label = MenuPrefabs::Label(object, "", fontSize);
    // The strings given to this helper are display text and not localisation keys, hence the flag
    // is cleared before the text is set.
    label.IsLocalizable = false;
    label.SetText(text);
    label.Color(engine::Color::white());
    return label;
}

// Dim backs the locked look of normal and bonus items alike, BonusBack the unlocked bonus look. An
// unlocked normal item has no constant here: its Background is built white.
const engine::Color Dim(0.32f, 0.34f, 0.40f, 1.0f);
const engine::Color BonusBack(0.55f, 0.36f, 0.85f, 1.0f);

// The bonus level's look ("Bonus": unlocked and locked) and the star row of an item.
void BuildBonusLook(engine::GameObject& anim) {
    engine::GameObject& bonus = MenuPrefabs::Stretched(anim, "Bonus");
    engine::GameObject& bonusActive = MenuPrefabs::Stretched(bonus, "Active");
    Picture(bonusActive, "Background", {280, 280}, {0, 50}, nullptr, BonusBack);
    Picture(bonusActive, "Preview", {250, 250}, {0, 50});
    Text(bonusActive, "Title", "Bonus", 56.0f, {300, 80}, {0, -130});
    engine::GameObject& bonusInactive = MenuPrefabs::Stretched(bonus, "Inactive");
    Picture(bonusInactive, "Background", {280, 280}, {0, 50}, nullptr, Dim);
    // Lock and Watch share one centre, so they overlap if both are shown; the item's view has to
    // pick one of them.
    Picture(bonusInactive, "Lock", {110, 110}, {0, 80}, "UiLockIcon");
    Picture(bonusInactive, "Watch", {130, 130}, {0, 80}, "UiWatchIcon");
    Text(bonusInactive, "UnlockText", "Watch to unlock", 30.0f, {280, 50}, {0, -20});
    Text(bonusInactive, "StarLabel", "", 48.0f, {300, 80}, {0, -130});

    // The row hangs under Anim and not under Bonus, so hiding the bonus look leaves it in place
    // and normal levels can show stars too.
    engine::GameObject& stars = MenuPrefabs::UiChild(anim, "Stars", {240, 70}, {0, -180});
    for (int i = 0; i < LevelItemView::StarCount; ++i) {
        const char* names[] = {"Star0", "Star1", "Star2"};
        // The offsets come out as -75, 0 and 75, which centres the row and leaves 15 units between
        // stars 60 wide.
        Picture(stars, names[i], {60, 60}, {static_cast<float>(i - 1) * 75.0f, 0}, "UiStarEmpty");
    }
}

// The item's frame: its size, the animated part and the area that takes the click (the list's drag passes
// through it).
engine::GameObject& BuildItemFrame(engine::GameObject& root) {
    Rect(root).SetSizeDelta({LevelSelectorPrefabs::CellWidth, LevelSelectorPrefabs::CellHeight});
    engine::GameObject& anim = MenuPrefabs::Stretched(root, "Anim");
    // Invisible but clickable over the full 300 by 400 cell, so a click between the visible parts
    // still counts for the item.
    Picture(anim, "HitArea", {LevelSelectorPrefabs::CellWidth, LevelSelectorPrefabs::CellHeight}, {0, 0}, nullptr,
            engine::Color::clear(), true);
    return anim;
}

}  // namespace

void LevelSelectorPrefabs::BuildItem(engine::GameObject& root) {
    engine::GameObject& anim = BuildItemFrame(root);
    auto& view = root.AddComponent<LevelItemView>();
    // LevelItemView's copy constructor carries these two sprites over from the template but none
    // of its part pointers; each copy finds its own parts when it wakes.
    view._activeStar = engine::Resources::Load<engine::Sprite>("UiStarFull");
    view._inactiveStar = engine::Resources::Load<engine::Sprite>("UiStarEmpty");

    // Active, Inactive, Background, Preview and Lock occur under both Normal and Bonus, so a
    // lookup has to start from the right branch; the bare name is ambiguous.
    engine::GameObject& normal = MenuPrefabs::Stretched(anim, "Normal");
    engine::GameObject& active = MenuPrefabs::Stretched(normal, "Active");
    Picture(active, "Background", {280, 280}, {0, 50});
    Picture(active, "Preview", {250, 250}, {0, 50});
    // Sits on the same centre as Preview: the view shows either the preview or this marker.
    Picture(active, "Retry", {150, 150}, {0, 50}, "UiRestartIcon");
    Text(active, "Number", "1", 64.0f, {300, 80}, {0, -130});
    engine::Image& badge = Picture(active, "Badge", {64, 64}, {120, 175}, "UiBadge");
    badge.gameObject().AddComponent<BadgeView>();
    engine::GameObject& inactive = MenuPrefabs::Stretched(normal, "Inactive");
    Picture(inactive, "Background", {280, 280}, {0, 50}, nullptr, Dim);
    Picture(inactive, "Lock", {110, 110}, {0, 50}, "UiLockIcon");
    Text(inactive, "Number", "1", 64.0f, {300, 80}, {0, -130});

    BuildBonusLook(anim);
    // Scales everything under Anim, the click area included: 300 by 400 becomes 270 by 360, which
    // leaves a margin inside the cell. The stand-alone bonus item keeps full scale.
    anim.transform().SetLocalScale(engine::Vector3(0.9f, 0.9f, 0.9f));
}

void LevelSelectorPrefabs::BuildBonusItem(engine::GameObject& root) {
    engine::GameObject& anim = BuildItemFrame(root);
    auto& view = root.AddComponent<LevelBonusItemView>();
    view._activeStar = engine::Resources::Load<engine::Sprite>("UiStarFull");
    view._inactiveStar = engine::Resources::Load<engine::Sprite>("UiStarEmpty");
    BuildBonusLook(anim);
}

// The template has no visible parts: LevelItemViewCell makes the item when the cell wakes and
// stretches it to the size set here.
void LevelSelectorPrefabs::BuildCell(engine::GameObject& root) {
    Rect(root).SetSizeDelta({CellWidth, CellHeight});
    root.AddComponent<LevelItemViewCell>();
}

void LevelSelectorPrefabs::AddCompletePopupButton(engine::GameObject& panel) {
    corvane::UiImageButton& button =
        MenuPrefabs::IconButton(panel, "SelectorButton", "UiSelectorIcon", {130.0f, 130.0f}, {370.0f, 470.0f});
    button.gameObject().AddComponent<LevelCompletePopupLvSelectorButton>().SelectorButton = &button;
}

void LevelSelectorPrefabs::Register() {
    engine::Addressables::RegisterUiPrefab("LevelSelectorScreen", LevelSelectorView::BuildPrefab);
    engine::Addressables::RegisterUiPrefab("LevelItemViewCell", BuildCell);
    engine::Addressables::RegisterUiPrefab("LevelItem", BuildItem);
    engine::Addressables::RegisterUiPrefab("LevelBonusItem", BuildBonusItem);
}

// List and InputBlocker must stay direct children of the root under these names, because Awake
// finds them there. TitleBar is made after List so that it lies over the cells it has to hide.
void LevelSelectorView::BuildPrefab(engine::GameObject& root) {
    Rect(root).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Rect(root).SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<corvane::UiElement>();
    root.AddComponent<LevelSelectorView>();
    auto& screen = root.AddComponent<corvane::UiScreen>();

    // Touches that miss the list stop here instead of reaching the board under the screen.
    engine::GameObject& blocker = MenuPrefabs::Stretched(root, "InputBlocker");
    blocker.AddComponent<engine::Image>().SetColor(engine::Color::clear());
    MenuPrefabs::AddBackground(root);

    // The list runs from under the title bar to the bottom edge; cells beyond the view are hidden by the
    // opaque title bar above and the screen's edge below.
    engine::GameObject& list = MenuPrefabs::Stretched(root, "List");
    // Leaves the top 300 units free for the title bar; change this together with the bar's height
    // below.
    Rect(list).SetOffsetMax({0.0f, -300.0f});
    list.AddComponent<engine::Image>().SetColor(engine::Color::clear());
    auto& scroll = list.AddComponent<engine::LoopScrollRect>();
    scroll.vertical = true;
    scroll.horizontal = false;
    scroll.cellSize = {LevelSelectorPrefabs::CellWidth, LevelSelectorPrefabs::CellHeight};
    scroll.spacing = {30.0f, 20.0f};
    scroll.cellsPerLine = LevelSelectorPrefabs::Columns;
    scroll.padding = 30.0f;
    engine::GameObject& content = MenuPrefabs::Stretched(list, "Content");
    scroll.SetContent(&Rect(content));

    engine::GameObject& bar = MenuPrefabs::Stretched(root, "TitleBar");
    // With both vertical anchors and the pivot at the top, the bar hangs from the screen's upper
    // edge, as wide as the screen and 300 high.
    Rect(bar).SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    Rect(bar).SetPivot({0.5f, 1.0f});
    Rect(bar).SetSizeDelta({0.0f, 300.0f});
    bar.AddComponent<engine::Image>().raycastTarget = true;
    bar.AddComponent<corvane::UiImage>();
    bar.AddComponent<corvane::UiElement>();
    bar.AddComponent<corvane::UiBackground>().Style = corvane::UiBackgroundStyle::Background;
    engine::GameObject& title = MenuPrefabs::UiChild(bar, "Title", {700.0f, 140.0f}, {0.0f, -40.0f});
    corvane::UiLabel& label = MenuPrefabs::Label(title, "", 96.0f);
    label.IsLocalizable = false;
    label.SetText("Levels");
    corvane::UiImageButton& close = MenuPrefabs::IconButton(bar, "CloseButton", "UiBackIcon", {140.0f, 140.0f}, {0, 0});
    // Anchored to the middle of the bar's left edge, so the button keeps its distance from that
    // edge at any screen width.
    Rect(close.gameObject()).SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    Rect(close.gameObject()).SetAnchoredPosition({110.0f, -40.0f});
    screen.BackButton = &close;
}

}  // namespace Qor
