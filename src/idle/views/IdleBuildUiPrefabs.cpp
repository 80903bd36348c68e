/*
 * Builds the object trees of the build sheet and its cards in code and registers a builder for
 * each under a string key. A builder gets a root object, adds the view component to it, creates
 * the children and stores pointers to them in the view's widget fields, which is how the view
 * finds its parts later. Card holds what the building and video cards share, and BuildingCard and
 * VideoCard call it before adding their own parts. The bonus card and the sheet are put together
 * separately. Texts, fill amounts and the choice of which marks to show are left to the views.
 */
#include "idle/views/IdleBuildUiPrefabs.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "engine/world/Sprite.hpp"
#include "idle/views/IdleBuildUiHeaderView.hpp"
#include "idle/views/IdleBuildUiView.hpp"
#include "idle/views/IdleBuildingSingleLevelUiView.hpp"
#include "idle/views/IdleBuildingUiView.hpp"
#include "idle/views/IdleDecorationUiView.hpp"
#include "idle/views/IdleHollowUiView.hpp"
#include "idle/views/IdleIslandUpgradeUiView.hpp"
#include "idle/views/IdleUiParts.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/widgets/UiButton.hpp"

namespace corvane {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The width matches the list content that List sets up: a 1020 wide viewport less 20 leaves 1000.
constexpr Vector2 CardSize{1000.0f, 170.0f};

// Appends a suffix to a child's name, as in "LevelProgress" + "Back", so that sibling objects keep
// distinct names. Callers pass the result on with c_str(), which is valid only until that
// statement ends.
std::string Indexed(const char* name, const char* suffix) { return std::string(name) + suffix; }

// The cast is unchecked, so it may be used only on UI objects, whose transform is a RectTransform.
engine::RectTransform& Rect(GameObject& object) { return static_cast<engine::RectTransform&>(object.transform()); }

engine::Image& Picture(GameObject& object, const char* sprite, Color color = Color::white()) {
    return IdleUiParts::Picture(object, sprite, color);
}

// For text that a view writes at run time: unlike MenuPrefabs::Label it takes no localization key.
UiLabel& ComputedLabel(GameObject& parent, const char* name, Vector2 size, Vector2 position, float fontSize) {
    return IdleUiParts::ComputedLabel(MenuPrefabs::UiChild(parent, name, size, position), fontSize);
}

// Two pictures of equal size and place: the back is created first and the fill over it. Only the
// fill is returned, since its filled share is what a view changes; being horizontal, it grows
// sideways while the back stays whole.
engine::Image& Bar(GameObject& parent, const char* name, Vector2 size, Vector2 position) {
    GameObject& back = MenuPrefabs::UiChild(parent, Indexed(name, "Back").c_str(), size, position);
    Picture(back, nullptr, Color(0.2f, 0.2f, 0.25f, 0.6f));
    engine::Image& fill = Picture(MenuPrefabs::UiChild(parent, name, size, position), nullptr, Color(0.3f, 0.8f, 0.4f));
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    return fill;
}

// What every card has: the flashing background, icon, level and its bar, the experience, the buy button
// and the marks for maxed and locked.
template <class TView>
TView& Card(GameObject& root, const char* buyKey) {
    // TView is bound by its field names alone: a new card view needs every field assigned below,
    // or the template does not compile.
    Rect(root).SetSizeDelta(CardSize);
    auto& view = root.AddComponent<TView>();
    view._background = &Picture(MenuPrefabs::Stretched(root, "Background"), "UiButton");
    view._icon = &Picture(MenuPrefabs::UiChild(root, "Icon", {130, 130}, {-410, 0}), nullptr);
    view._level = &ComputedLabel(root, "Level", {360, 60}, {-130, 40}, 40);
    view._levelProgress = &Bar(root, "LevelProgress", {360, 22}, {-130, -5});
    view._experienceGain = &ComputedLabel(root, "ExperienceGain", {200, 50}, {-130, -50}, 34);
    // The button, the maxed mark and the locked mark have the same size and position, so they
    // cover one another when shown together; the two lists filled below let the view switch the
    // marks by state.
    UiButton& buy = MenuPrefabs::TextButton(root, "BuyButton", buyKey, {260, 110}, {340, 0}, UiButtonStyle::Accent1);
    view._buyButton = &buy;
    GameObject& maxed = MenuPrefabs::UiChild(root, "Maxed", {260, 110}, {340, 0});
    MenuPrefabs::Label(maxed, "Idle.Structure.MaxLevel", 36);
    view._enabledOnMaxed.emplace_back(&maxed.transform());
    GameObject& locked = MenuPrefabs::UiChild(root, "Locked", {260, 110}, {340, 0});
    MenuPrefabs::Label(locked, "Idle.Structure.RequiredLevel", 32);
    view._enabledOnLocked.emplace_back(&locked.transform());
    return view;
}

// Used for both building views, so the single-level view must also have the fields for the centred
// icon, the stars, the lock and the notice.
template <class TView>
void BuildingCard(GameObject& root) {
    auto& view = Card<TView>(root, "");
    // The downcast holds because Card has just stored a UiButton here; another button type in Card
    // would make it invalid.
    UiButton& buy = *static_cast<UiButton*>(view._buyButton.Get(root));
    // The price has no label of its own: it is written into the buy button's label, which
    // therefore must not be treated as a localization key.
    view._currencyCosts = static_cast<UiLabel*>(buy.Label.Get(buy.gameObject()));
    view._currencyCosts.Get(root)->IsLocalizable = false;
    view._currencyGain = &ComputedLabel(root, "CurrencyGain", {200, 50}, {90, -50}, 34);
    view._iconCenter = &Picture(MenuPrefabs::UiChild(root, "IconCenter", {130, 130}, {0, 0}), nullptr);
    GameObject& left = MenuPrefabs::UiChild(root, "LeftIcon", {60, 60}, {150, 0});
    Picture(left, "UiStarFull", Color(1.0f, 0.85f, 0.2f));
    view._leftIcon = &left.transform();
    GameObject& center = MenuPrefabs::UiChild(root, "CenterIcon", {60, 60}, {0, 60});
    Picture(center, "UiStarFull", Color(1.0f, 0.85f, 0.2f));
    view._centerIcon = &center.transform();
    GameObject& lock = MenuPrefabs::UiChild(root, "Lock", {90, 90}, {340, 0});
    Picture(lock, "UiButton", Color(0.4f, 0.4f, 0.45f));
    view._lock = &lock.transform();
    GameObject& notice = MenuPrefabs::UiChild(root, "NotEnoughCoins", {420, 80}, {250, 110});
    Picture(MenuPrefabs::Stretched(notice, "NoticeBackground"), "UiButton", Color(0.85f, 0.25f, 0.2f));
    MenuPrefabs::Label(MenuPrefabs::Stretched(notice, "NoticeText"), "Idle.Structure.NotEnoughCoins", 34);
    auto& fade = notice.AddComponent<engine::CanvasGroup>();
    // Starts invisible. Transparency alone does not stop a group from catching the pointer, so
    // raycasts are switched off as well and taps go through the notice to whatever lies under it.
    fade.SetAlpha(0.0f);
    fade.blocksRaycasts = false;
    view._notEnoughCoins = &fade;
}

// Returns the view so that a caller can go on adding parts, as the island upgrade card does.
template <class TView>
TView& VideoCard(GameObject& root) {
    auto& view = Card<TView>(root, "Idle.Structure.Decoration.AdButton");
    GameObject& lock = MenuPrefabs::UiChild(root, "Lock", {90, 90}, {340, 0});
    Picture(lock, "UiButton", Color(0.4f, 0.4f, 0.45f));
    view._lock = &lock.transform();
    return view;
}

void BuildIslandUpgradeCard(GameObject& root) {
    auto& view = VideoCard<IdleIslandUpgradeUiView>(root);
    view._levelCostProgress = &ComputedLabel(root, "LevelCostProgress", {200, 50}, {90, 40}, 34);
    view._levelCostProgressImage = &Bar(root, "LevelCostProgressBar", {200, 18}, {90, 0});
}

// Does without Card because it has no level, price or button, but takes the same size so that it
// lines up with the other rows.
void BuildHollowCard(GameObject& root) {
    Rect(root).SetSizeDelta(CardSize);
    auto& view = root.AddComponent<IdleHollowUiView>();
    Picture(MenuPrefabs::Stretched(root, "Background"), "UiButton", Color(1.0f, 0.92f, 0.6f));
    view.Label = &ComputedLabel(root, "Label", {900, 120}, {0, 0}, 52);
}

// The header component sits on the button's own object, and IdleBuildUiView::Awake goes from
// header to button to attach the click.
IdleBuildUiHeaderView& Tab(GameObject& parent, const char* name, const char* key, Vector2 position) {
    UiButton& button = MenuPrefabs::TextButton(parent, name, key, {320, 90}, position, UiButtonStyle::Subtle);
    auto& header = button.gameObject().AddComponent<IdleBuildUiHeaderView>();
    header.Button = &button;
    return header;
}

// `content` receives the object that cards are parented to; pass null when the caller has no use
// for it.
engine::ScrollRect& List(GameObject& panel, const char* name, engine::RectTransform** content) {
    GameObject& viewport = MenuPrefabs::UiChild(panel, name, {1020, 560}, {0, -90});
    // The drag area: a clear picture that catches the pointer.
    viewport.AddComponent<engine::Image>().SetColor(Color::clear());
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    GameObject& items = MenuPrefabs::UiChild(viewport, Indexed(name, "Content").c_str(), {1000, 0});
    // Across the viewport, 10 units in from either side; as tall as its cards (the sheet sets the height).
    Rect(items).SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    Rect(items).SetPivot({0.5f, 1.0f});
    Rect(items).SetSizeDelta({-20.0f, 0.0f});
    // Cards keep their own height and are only stacked. Four cards of 170 with three gaps of 16
    // need 728 units, more than the 560 of the viewport, so the list scrolls; three need 542 and
    // fit.
    auto& layout = items.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 16.0f;
    layout.childControlHeight = false;
    layout.childForceExpandHeight = false;
    scroll.SetContent(&Rect(items));
    if (content != nullptr) *content = &Rect(items);
    return scroll;
}

}  // namespace

void IdleBuildUiPrefabs::BuildSheet(GameObject& root) {
    // Over the whole screen, so that the panel's anchor is the screen's bottom edge.
    Rect(root).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Rect(root).SetSizeDelta({0.0f, 0.0f});
    auto& view = root.AddComponent<IdleBuildUiView>();
    // At the bottom of the screen; its pivot slides it in and out.
    GameObject& panel = MenuPrefabs::UiChild(root, "Sheet", {1060, 820});
    engine::RectTransform& rect = Rect(panel);
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    // With pivot y at 0 the 820 tall panel stands 20 units above the screen's bottom edge. Raising
    // the pivot lowers the panel by that share of its height: 0.5 moves it down 410 units.
    rect.SetPivot({0.5f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 20.0f});
    view._rectTransform = &rect;
    // The sheet takes the taps that land on it, so they do not reach the world behind it.
    Picture(MenuPrefabs::Stretched(panel, "SheetBackground"), "UiButton", Color(0.95f, 0.93f, 0.88f)).raycastTarget =
        true;
    view._areaHeaderText = &ComputedLabel(panel, "AreaName", {700, 80}, {0, 360}, 56);
    view._areaHeader = &Tab(panel, "AreaTab", "Idle.StructureType.Building", {-180, 270});
    view._decorationHeader = &Tab(panel, "DecorationTab", "Idle.Decorations", {180, 270});
    // Both lists take up the same place on the panel; the view's ShowArea and ShowDecorations keep
    // one of them active at a time.
    engine::RectTransform* items = nullptr;
    view._areaItemsScrollRect = &List(panel, "AreaItems", &items);
    view._areaItemsParent = items;
    view._decorationItemsScrollView = &List(panel, "DecorationItems", nullptr);
}

void IdleBuildUiPrefabs::Register() {
    engine::Addressables::RegisterUiPrefab("IdleBuildUi", BuildSheet);
    engine::Addressables::RegisterUiPrefab("IdleBuildingUi", BuildingCard<IdleBuildingUiView>);
    engine::Addressables::RegisterUiPrefab("IdleBuildingSingleLevelUi", BuildingCard<IdleBuildingSingleLevelUiView>);
    // The lambda drops the view that VideoCard returns, which leaves a void builder like the
    // others.
    engine::Addressables::RegisterUiPrefab("IdleDecorationUi",
                                           [](GameObject& root) { VideoCard<IdleDecorationUiView>(root); });
    engine::Addressables::RegisterUiPrefab("IdleIslandUi", BuildIslandUpgradeCard);
    engine::Addressables::RegisterUiPrefab("IdleHollowUi", BuildHollowCard);
}

}  // namespace corvane
