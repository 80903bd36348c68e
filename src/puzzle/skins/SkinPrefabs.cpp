/*
 * Builds the skin screen and the skin progress bar as object trees in code. Register hands
 * BuildScreen to Addressables under a name and installs the hook that gives a skin's preview
 * colours, while BuildSkinProgress fills an object its caller already has. BuildScreen lays out
 * the fixed parts and then an inactive holder with the page, tab, heading and cell templates. Some
 * parts are wired into view fields here and the rest are left as named children, so their names
 * need care when changed.
 */
#include "puzzle/skins/SkinPrefabs.hpp"

#include <string>
#include <type_traits>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Sprite.hpp"
#include "meta/skins/PageScrollView.hpp"
#include "meta/skins/SkinScreenView.hpp"
#include "meta/skins/SkinSelectionViews.hpp"
#include "puzzle/skins/FlareView.hpp"
#include "puzzle/skins/PlaceableSkinData.hpp"
#include "puzzle/skins/SkinProgressView.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/modal/UiScreen.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/UiImageButton.hpp"

namespace Qor {

namespace {

using corvane::MenuPrefabs;

// The cast is unchecked: the object's transform has to be a RectTransform already.
engine::RectTransform& Rect(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

// A text of its own (not a translated key): the views set it.
engine::Text& PlainText(engine::GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at,
                        float fontSize) {
    engine::GameObject& object = MenuPrefabs::UiChild(parent, name, size, at);
    // Label has to run before the return, which takes the Text from the same object and
    // dereferences it without a test.
    MenuPrefabs::Label(object, "", fontSize).IsLocalizable = false;
    return *object.GetComponent<engine::Text>();
}

engine::Image& Picture(engine::GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at,
                       engine::Color color, const char* sprite = nullptr) {
    engine::GameObject& object = MenuPrefabs::UiChild(parent, name, size, at);
    auto& image = object.AddComponent<engine::Image>();
    if (sprite != nullptr) image.SetSprite(engine::Resources::Load<engine::Sprite>(sprite));
    image.SetColor(color);
    // Decorations must not take the pointer, or they would get in the way of the button they lie
    // on.
    image.raycastTarget = false;
    return image;
}

// Builds one cell template around the view class TCell, which has to offer CellButton and a _view
// with Icon and Label. Cells built from the same class differ in their object name alone.
template <class TCell>
void BuildCell(engine::GameObject& templates, const char* name) {
    engine::GameObject& cell = MenuPrefabs::UiChild(templates, name, {180.0f, 180.0f});
    // The plate is added directly and not through Picture, which would turn its raycastTarget off;
    // it is the picture behind the cell's button.
    auto& plate = cell.AddComponent<engine::Image>();
    plate.SetSprite(engine::Resources::Load<engine::Sprite>("UiButton"));
    auto& plateImage = cell.AddComponent<corvane::UiImage>();
    cell.AddComponent<corvane::UiElement>();
    auto& button = cell.AddComponent<corvane::UiImageButton>();
    button.Image = &plateImage;
    auto& view = cell.AddComponent<TCell>();
    view.CellButton.Set(&button);
    engine::Image& icon = Picture(cell, "Icon", {90.0f, 90.0f}, {0.0f, 30.0f}, engine::Color::white(), "UiSkinIcon");
    view._view.Icon.Set(&icon);
    // Four swatches match the four colours of a block skin. Their centres are 38 apart at x = -57,
    // -19, 19 and 57, so squares 34 wide leave gaps of 4 and the row is centred on the cell.
    for (int i = 0; i < 4; ++i)
        Picture(cell, ("Swatch" + std::to_string(i)).c_str(), {34.0f, 34.0f},
                {-57.0f + 38.0f * static_cast<float>(i), -36.0f}, engine::Color::white());
    // The shade has the plate's full 180 and starts active, as does Outline, while Selected,
    // UnlockBorder, New and ShowObjects start switched off. The frames differ in size so that they
    // can be told apart: past the plate's edge, Outline reaches 3 units, Selected 8 and
    // UnlockBorder 12.
    Picture(cell, "Lock", {180.0f, 180.0f}, {0, 0}, engine::Color(0.0f, 0.0f, 0.0f, 0.45f));
    Picture(cell, "Selected", {196.0f, 196.0f}, {0, 0}, engine::Color(0.2f, 0.8f, 0.3f, 0.5f))
        .gameObject()
        .SetActive(false);
    Picture(cell, "Outline", {186.0f, 186.0f}, {0, 0}, engine::Color(1.0f, 1.0f, 1.0f, 0.15f));
    Picture(cell, "UnlockBorder", {204.0f, 204.0f}, {0, 0}, engine::Color(1.0f, 0.85f, 0.2f, 0.6f))
        .gameObject()
        .SetActive(false);
    Picture(cell, "New", {40.0f, 40.0f}, {70.0f, 70.0f}, engine::Color(1.0f, 0.25f, 0.2f))
        .gameObject()
        .SetActive(false);
    Picture(cell, "ShowObjects", {60.0f, 60.0f}, {0.0f, 30.0f}, engine::Color(1, 1, 1, 0.8f), "UiStarEmpty")
        .gameObject()
        .SetActive(false);
    engine::Text& label = PlainText(cell, "Label", {176.0f, 50.0f}, {0.0f, -70.0f}, 30.0f);
    view._view.Label.Set(&label);
    // Decided at compile time, so other cells have no LockIcon child at all. is_base_of_v also
    // holds for the class itself, which is how SkinCellCustomProgress gets one.
    if constexpr (std::is_base_of_v<corvane::CustomSkinSelectionProgressUnlockView, TCell>)
        Picture(cell, "LockIcon", {60.0f, 60.0f}, {60.0f, 60.0f}, engine::Color(1, 1, 1, 0.9f), "UiLockIcon")
            .gameObject()
            .SetActive(false);
}

void BuildScreen(engine::GameObject& root) {
    Rect(root).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Rect(root).SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<corvane::UiElement>();
    root.AddComponent<corvane::SkinScreenView>();
    auto& screen = root.AddComponent<corvane::UiScreen>();
    MenuPrefabs::AddBackground(root);
    PlainText(root, "Title", {800.0f, 140.0f}, {0.0f, 800.0f}, 80.0f);
    screen.BackButton = &MenuPrefabs::BackButton(root, {-430.0f, 800.0f});

    engine::GameObject& tabs = MenuPrefabs::UiChild(root, "TabContainer", {900.0f, 110.0f}, {0.0f, 660.0f});
    (void)tabs;
    engine::GameObject& pages = MenuPrefabs::Stretched(root, "PageContainer");
    Rect(pages).SetOffsetMax({0.0f, -360.0f});
    Rect(pages).SetOffsetMin({0.0f, 100.0f});

    // The bottom bar: coins for a video, the random unlock for coins (with its price) and for a video.
    engine::GameObject& bottom = MenuPrefabs::UiChild(root, "BottomContainer", {0.0f, 300.0f});
    Rect(bottom).SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    // The 150 is half the bar's height of 300: with a centred pivot the bar stands exactly on the
    // lower edge of the screen.
    Rect(bottom).SetAnchoredPosition({0.0f, 150.0f});
    MenuPrefabs::TextButton(bottom, "GetMoneyThroughAdsButton", "SkinSelector.GetMoneyThroughAdsButton",
                            {300.0f, 130.0f}, {-340.0f, 0.0f});
    // The text shares the button's x and rests on its top edge: the button reaches 65 above its
    // centre, and the text, 50 high and centred at 90, begins at 65. SkinCostText is placed the
    // same way.
    PlainText(bottom, "AdRewardText", {200.0f, 50.0f}, {-340.0f, 90.0f}, 36.0f);
    MenuPrefabs::TextButton(bottom, "UnlockRandomMoneyButton", "SkinSelector.UnlockRandomButton", {300.0f, 130.0f},
                            {0.0f, 0.0f}, corvane::UiButtonStyle::Accent1);
    PlainText(bottom, "SkinCostText", {200.0f, 50.0f}, {0.0f, 90.0f}, 36.0f);
    // Both random unlock buttons use the same text key, so the object name and the style are what
    // set them apart.
    MenuPrefabs::TextButton(bottom, "UnlockRandomRewardedButton", "SkinSelector.UnlockRandomButton", {300.0f, 130.0f},
                            {340.0f, 0.0f}, corvane::UiButtonStyle::Accent2);

    engine::GameObject& money = MenuPrefabs::UiChild(root, "MoneyPool", {300.0f, 90.0f}, {360.0f, 800.0f});
    money.AddComponent<engine::CanvasGroup>();
    Picture(money, "CoinIcon", {70.0f, 70.0f}, {-100.0f, 0.0f}, engine::Color(1.0f, 0.85f, 0.2f), "UiStarFull");

    engine::GameObject& templates = MenuPrefabs::UiChild(root, "Templates", {0.0f, 0.0f});
    // The holder is switched off rather than each template, so the templates' own active flags
    // stay on and a copy placed elsewhere can show without being switched on.
    templates.SetActive(false);
    engine::GameObject& page = MenuPrefabs::Stretched(templates, "Page");
    engine::GameObject& viewport = MenuPrefabs::Stretched(page, "Viewport");
    // The drag area: a transparent picture that catches the pointer.
    viewport.AddComponent<engine::Image>().SetColor(engine::Color::clear());
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    viewport.AddComponent<corvane::PageScrollView>();
    engine::GameObject& content = MenuPrefabs::UiChild(viewport, "Content", {0.0f, 0.0f});
    Rect(content).SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // With the anchors on the top edge and the pivot at the top, a change of height moves the
    // lower edge and leaves the first row in place.
    Rect(content).SetPivot({0.5f, 1.0f});

    engine::GameObject& tab = MenuPrefabs::UiChild(templates, "Tab", {400.0f, 100.0f});
    tab.AddComponent<engine::Image>().SetSprite(engine::Resources::Load<engine::Sprite>("UiButton"));
    auto& tabImage = tab.AddComponent<corvane::UiImage>();
    tab.AddComponent<corvane::UiElement>();
    tab.AddComponent<corvane::UiImageButton>().Image = &tabImage;
    PlainText(tab, "Label", {380.0f, 90.0f}, {0, 0}, 44.0f);
    PlainText(templates, "Heading", {900.0f, 60.0f}, {0, 0}, 44.0f);

    BuildCell<corvane::SkinSelectionBase>(templates, "SkinCellMoney");
    BuildCell<corvane::SkinSelectionLevelUnlockView>(templates, "SkinCellLevel");
    BuildCell<corvane::SkinSelectionInstagramUnlockView>(templates, "SkinCellInstagram");
    BuildCell<corvane::SkinSelectionProgressUnlockView>(templates, "SkinCellProgress");
    BuildCell<corvane::SkinSelectionBuyUnlockView>(templates, "SkinCellBuy");
    BuildCell<corvane::SkinSelectionRewardedUnlockView>(templates, "SkinCellRewarded");
    BuildCell<corvane::SkinSelectionBase>(templates, "SkinCellRewardedRandom");
    BuildCell<corvane::SkinSelectionTimeUnlockView>(templates, "SkinCellTime");
    // The game's own cells, for catalogues that choose them.
    BuildCell<corvane::CustomSkinSelectionInstagramUnlockView>(templates, "SkinCellCustomInstagram");
    BuildCell<corvane::CustomSkinSelectionLevelUnlockView>(templates, "SkinCellCustomLevel");
    BuildCell<corvane::CustomSkinSelectionProgressUnlockView>(templates, "SkinCellCustomProgress");
}

}  // namespace

// Call this once per object, as it adds the CanvasGroup and the view itself. The returned view
// belongs to the object and lives no longer than it does.
corvane::SkinProgressView& SkinPrefabs::BuildSkinProgress(engine::GameObject& object) {
    object.AddComponent<engine::CanvasGroup>();
    auto& bar = object.AddComponent<corvane::SkinProgressView>();
    bar.Frame.Set(&Picture(object, "Frame", {380.0f, 40.0f}, {0.0f, 60.0f}, engine::Color(0.1f, 0.1f, 0.15f, 0.6f)));
    engine::Image& fill = Picture(object, "Fill", {380.0f, 40.0f}, {0.0f, 60.0f}, engine::Color(0.3f, 0.85f, 0.4f));
    // A filled image is cut off according to its fill amount and keeps its rectangle, so at full
    // it covers the Frame, which has the same size and place.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    bar.Fill.Set(&fill);
    engine::GameObject& text = MenuPrefabs::UiChild(object, "ProgressText", {300.0f, 44.0f}, {0.0f, 60.0f});
    corvane::UiLabel& progress = MenuPrefabs::Label(text, "", 32.0f);
    progress.IsLocalizable = false;  // the bar writes its percentage
    bar.ProgressText.Set(&progress);
    // The text has a group of its own, so its alpha can change apart from that of the whole bar.
    bar.ProgressTextCanvasGroup.Set(&text.AddComponent<engine::CanvasGroup>());

    engine::GameObject& group = MenuPrefabs::UiChild(object, "ImageGroup", {110.0f, 110.0f}, {-130.0f, -25.0f});
    bar.ImageGroup.Set(&group.transform());
    // Flare and icon share one parent, so moving or scaling ImageGroup carries both. The flare is
    // 170 wide against the icon's 100 and shows 35 units on each side.
    engine::Image& flare =
        Picture(group, "Flare", {170.0f, 170.0f}, {0, 0}, engine::Color(1.0f, 0.9f, 0.4f, 0.7f), "UiStarFull");
    flare.gameObject().AddComponent<corvane::FlareView>();
    flare.gameObject().SetActive(false);
    bar.Flare.Set(&flare.transform());
    bar.Icon.Set(&Picture(group, "Icon", {100.0f, 100.0f}, {0, 0}, engine::Color::white(), "UiSkinIcon"));

    // Centred at x = 70 and 250 wide, the choice spans -55 to 195. The picture group ends at -75,
    // which leaves 20 between them.
    engine::GameObject& choice = MenuPrefabs::UiChild(object, "ShowOnComplete", {250.0f, 130.0f}, {70.0f, -25.0f});
    bar.ShowOnComplete.Set(&choice.AddComponent<engine::CanvasGroup>());
    corvane::UiButton& take = MenuPrefabs::TextButton(choice, "GetSkinButton", "SkinProgress.GetSkinButton",
                                                      {250.0f, 72.0f}, {0.0f, 28.0f}, corvane::UiButtonStyle::Accent1);
    bar.GetSkinButton.Set(&take);
    // If the button has no label, ButtonLabel stays unset and the button keeps its own text.
    if (corvane::UiLabel* label = take.Label.Get(take.gameObject())) {
        label->IsLocalizable = false;  // the bar names the skin in it
        bar.ButtonLabel.Set(label);
    }
    bar.LoseSkinButton.Set(
        &MenuPrefabs::TextButton(choice, "LoseSkinButton", "SkinProgress.LoseButton", {250.0f, 50.0f}, {0.0f, -40.0f}));
    // Switched off last, once both buttons are wired, so that neither can be pressed until the
    // choice is activated.
    choice.SetActive(false);
    return bar;
}

void SkinPrefabs::Register() {
    engine::Addressables::RegisterUiPrefab("SkinScreen", BuildScreen);
    // The cast keeps the shared cells free of any knowledge of PlaceableSkinData. A block skin
    // gives a copy of its colours and other skins an empty list, so users of the hook must accept
    // a list with no entries.
    corvane::SkinSelectionBase::PreviewColors = [](const corvane::SkinData& skin) -> std::vector<engine::Color> {
        const auto* blocks = dynamic_cast<const PlaceableSkinData*>(&skin);
        return blocks != nullptr ? blocks->Colors : std::vector<engine::Color>{};
    };
}

}  // namespace Qor
