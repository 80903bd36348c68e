/*
 * Builds the grouped challenge screen, the list screen and the group button as trees of game
 * objects, and registers the screen builders under the names they are loaded by. A builder puts
 * its view component on the root first, then creates the children and stores pointers to them in
 * the view's fields. One template function shapes a challenge element, both for the templates
 * inside the grouped screen and for the resources registered by name. Parts for different states
 * are built together, often at the same spot, and choosing between them is left to the views.
 * Register has to run before one of these names is loaded.
 */
#include "puzzle/challenges/ChallengeScreenPrefabs.hpp"

#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Transform.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LoopScrollRect.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/world/Sprite.hpp"
#include "meta/lives/LifeUiView.hpp"
#include "puzzle/challenges/ChallengeFadeView.hpp"
#include "puzzle/challenges/ChallengeGroupButtonView.hpp"
#include "puzzle/challenges/ChallengeGroupViews.hpp"
#include "puzzle/challenges/ChallengeMovesAndTimeView.hpp"
#include "puzzle/challenges/ChallengeTimerView.hpp"
#include "puzzle/challenges/ChallengeUiView.hpp"
#include "puzzle/challenges/ChallengeScreenView.hpp"
#include "puzzle/challenges/ChallengeUiViewCell.hpp"
#include "puzzle/challenges/GroupChallengeUiView.hpp"
#include "puzzle/challenges/TabGroupView.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/modal/UiScreen.hpp"
#include "ui/widgets/UiBackground.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "ui/widgets/UiNotification.hpp"

namespace corvane {

namespace {

// Serves both as the cell size of the group list and as the size of the group templates, so an
// entry fills its cell exactly; change it here and both follow.
constexpr engine::Vector2 GroupCell{860.0f, 170.0f};
// Two of these side by side with the 20 spacing take 2 * 410 + 20 = 840 of the 960 wide list,
// which leaves 120 for padding. The list screen derives its strip height from y.
constexpr engine::Vector2 ElementCell{410.0f, 460.0f};

// Plate colours shared by group entries and challenge elements: Locked also marks the Unavailable
// state and the placeholder, Done also the Completed state, so a list and its elements keep the
// same colour code.
const engine::Color Panel{0.16f, 0.18f, 0.26f, 0.92f};
const engine::Color Locked{0.30f, 0.30f, 0.34f, 0.92f};
const engine::Color Done{0.20f, 0.45f, 0.28f, 0.92f};
const engine::Color BarColor{0.98f, 0.78f, 0.20f, 1.0f};

// The cast is unchecked, so the object must have been created with a RectTransform; on a plain
// Transform the result would be undefined.
engine::RectTransform& Rect(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

// Pictures made here are decoration and take no touches, so they can lie over a button without
// blocking it. Where a picture has to catch touches, the caller sets raycastTarget again or adds
// the Image directly.
engine::Image& Picture(engine::GameObject& object, engine::Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.raycastTarget = false;
    return image;
}

// The colour sits on the box itself, so children added to it later are drawn over it.
engine::GameObject& Box(engine::GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 position,
                        engine::Color color) {
    engine::GameObject& box = MenuPrefabs::UiChild(parent, name, size, position);
    Picture(box, color);
    return box;
}

// A label of computed text.
UiLabel& Text(engine::GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 position,
              float fontSize) {
    // The views write the finished text at run time, so it must not be treated as a localisation
    // key.
    UiLabel& label = MenuPrefabs::Label(MenuPrefabs::UiChild(parent, name, size, position), "", fontSize);
    label.IsLocalizable = false;
    return label;
}

// A label showing the text of a key.
UiLabel& KeyText(engine::GameObject& parent, const char* name, std::string_view key, engine::Vector2 size,
                 engine::Vector2 position, float fontSize) {
    return MenuPrefabs::Label(MenuPrefabs::UiChild(parent, name, size, position), key, fontSize);
}

// A bar: a dark track with a horizontally filled image over it.
engine::Image& Bar(engine::GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 position) {
    // The track gets the suffixed name and the fill the plain one, so a search for the bar's name
    // finds the image whose fill amount changes.
    engine::GameObject& track =
        Box(parent, (std::string(name) + "Track").c_str(), size, position, engine::Color(0.0f, 0.0f, 0.0f, 0.45f));
    engine::GameObject& fill = MenuPrefabs::Stretched(track, name);
    engine::Image& image = Picture(fill, BarColor);
    // With a horizontal fill the amount is a share from 0 to 1 of the full width: 0.25 on the 780
    // wide group bar stands for 195. The bar starts empty until a view sets its share.
    image.type = engine::Image::Type::Filled;
    image.fillMethod = engine::Image::FillMethod::Horizontal;
    image.SetFillAmount(0.0f);
    return image;
}

// A scrolling list filling `parent`, its content laid out as a grid; returns the content.
engine::GameObject& ScrollList(engine::GameObject& parent, const char* name, const char* contentName,
                               engine::Vector2 cell, int columns, engine::ScrollRect*& scroll,
                               engine::GridLayoutGroup*& grid) {
    // The scroll and grid arguments are only outputs: whatever they pointed to is overwritten with
    // the new components, which belong to the created objects.
    engine::GameObject& viewport = MenuPrefabs::Stretched(parent, name);
    // Invisible, but still a raycast target, since Picture is not used here: a drag that starts in
    // the gap between two cells has something to hit.
    viewport.AddComponent<engine::Image>().SetColor(engine::Color::clear());
    scroll = &viewport.AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::GameObject& content = MenuPrefabs::UiChild(viewport, contentName, {0.0f, 0.0f});
    // Anchored along the top edge with the pivot at the top centre, the content takes the
    // viewport's width and grows downwards, so position 0 shows the first row.
    Rect(content).SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    Rect(content).SetPivot({0.5f, 1.0f});
    Rect(content).SetAnchoredPosition({0.0f, 0.0f});
    grid = &content.AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {20.0f, 20.0f};
    grid->columns = columns;
    grid->padding = {20, 0, 20, 0};
    // Content and viewport can only be linked once both exist; the scroll rect moves the first
    // inside the second.
    scroll->SetContent(&Rect(content));
    scroll->SetViewport(&Rect(viewport));
    return content;
}

// A group entry that opens its group: the title, the share done as a bar and a label, and the dot.
void BuildOpenableGroup(engine::GameObject& templates, const char* name, engine::Color color) {
    UiButton& button = MenuPrefabs::TextButton(templates, name, "", GroupCell, {0.0f, 0.0f});
    engine::GameObject& entry = button.gameObject();
    // The button brings its own label, which would lie among the entry's Title and PercentText, so
    // it is switched off. If the button has no label there is nothing to hide.
    if (UiLabel* label = button.Label.Get(entry)) {
        label->IsLocalizable = false;
        label->gameObject().SetActive(false);
    }
    // As large as the cell and no raycast target, so clicks anywhere on the plate still go to the
    // button beneath.
    Box(entry, "Plate", GroupCell, {0.0f, 0.0f}, color);
    auto& view = entry.AddComponent<GroupUnlockedView>();
    view.Title = &Text(entry, "Title", {500.0f, 80.0f}, {-160.0f, 30.0f}, 52.0f);
    view.PercentText = &Text(entry, "PercentText", {200.0f, 60.0f}, {300.0f, 30.0f}, 40.0f);
    view.Bar = &Bar(entry, "Bar", {780.0f, 30.0f}, {0.0f, -45.0f});
    engine::GameObject& holder = MenuPrefabs::UiChild(entry, "Notification", {60.0f, 60.0f}, {400.0f, 60.0f});
    engine::GameObject& dot = Box(holder, "Dot", {44.0f, 44.0f}, {0.0f, 0.0f}, engine::Color(1.0f, 0.25f, 0.2f));
    // Only the dot is switched off. The holder with the UiNotification stays active, so the
    // component can go on working while its bubble is hidden.
    dot.SetActive(false);
    auto& notification = holder.AddComponent<UiNotification>();
    notification._notificationBubble = &Rect(dot);
    view.Notification = &notification;
}

// One challenge element: its number at the top, and per state what it shows and offers.
template <class TView>
engine::GameObject& BuildElement(engine::GameObject& templates, const char* name) {
    // The parts common to all modes go into ChallengeUi, while TView is the component of one mode
    // and only gets a pointer to them. A change to the layout here therefore reaches the grouped
    // screen and the registered resources alike.
    engine::GameObject& root = MenuPrefabs::UiChild(templates, name, ElementCell, {0.0f, 0.0f});
    auto& parts = root.AddComponent<ChallengeUi>();
    auto& view = root.AddComponent<TView>();
    view.ChallengeUi = &parts;
    // Created before the other children so that it lies behind them. It is listed in
    // ColoredImages, the counterpart of the colour kept in each StateConfig.
    engine::Image& plate = Picture(MenuPrefabs::Stretched(root, "Plate"), Panel);
    parts.ColoredImages.emplace_back(&plate);
    parts.ChallengeLevelLabel = &Text(root, "ChallengeLevel", {380.0f, 100.0f}, {0.0f, 160.0f}, 80.0f);
    parts.TooltipPosition = &MenuPrefabs::UiChild(root, "TooltipPosition", {10.0f, 10.0f}, {0.0f, 250.0f}).transform();

    // Ties a state to its plate colour and to the objects that belong to it. Nothing is shown or
    // hidden at this point; the groups all stay active until ChallengeUi is given a state.
    const auto state = [&parts](ChallengeState s, engine::Color color,
                                std::initializer_list<engine::GameObject*> objects) {
        ChallengeUi::StateConfig config;
        config.State = s;
        config.Color = color;
        for (engine::GameObject* object : objects) config.Objects.emplace_back(&object->transform());
        parts.StateConfigs.push_back(std::move(config));
    };
    // Adds a life icon and an ad icon to a button that can be paid either way. Both lie at the
    // same spot, so only one should show at a time. At x -130 and 44 wide they span -152 to -108,
    // inside the left edge of the 340 wide button at -170. Each call appends one entry to both
    // lists, which keeps their indices in step: 0 for Retry, 1 for Play again.
    const auto payIcons = [&parts](UiButton& button) {
        engine::GameObject& life = Box(button.gameObject(), (button.gameObject().name() + "LifeIcon").c_str(),
                                       {44.0f, 44.0f}, {-130.0f, 0.0f}, engine::Color(0.95f, 0.25f, 0.35f));
        engine::GameObject& ad = Box(button.gameObject(), (button.gameObject().name() + "AdIcon").c_str(),
                                     {44.0f, 44.0f}, {-130.0f, 0.0f}, engine::Color(0.35f, 0.6f, 1.0f));
        parts.LifeIcons.emplace_back(&life.transform());
        parts.AdIcons.emplace_back(&ad.transform());
    };

    // Unavailable: the level it opens at.
    UiLabel& unavailable = Text(root, "UnavailableLabel", {380.0f, 160.0f}, {0.0f, -40.0f}, 40.0f);
    // This state has a single label and no group of its own, so its StateConfig below lists the
    // label's object directly.
    parts.UnavailableLabel = &unavailable;
    // Available: the price and Unlock.
    engine::GameObject& available = MenuPrefabs::UiChild(root, "AvailableGroup", ElementCell, {0.0f, 0.0f});
    KeyText(available, "AvailableLabel", "Challenge.Screen.Available.Label", {380.0f, 60.0f}, {0.0f, 60.0f}, 40.0f);
    parts.UnlockCostsLabel = &Text(available, "UnlockCosts", {380.0f, 70.0f}, {0.0f, -10.0f}, 56.0f);
    // The main button has the same place and size in the four states that offer one. Centred at y
    // -150 and 120 high it ends at -210, 20 above the cell's lower edge at -230.
    UiButton& unlock = MenuPrefabs::TextButton(available, "UnlockButton", "Challenge.GroupVariant.Unlock",
                                               {340.0f, 120.0f}, {0.0f, -150.0f}, UiButtonStyle::Accent1);
    parts.UnlockButton = &unlock;
    // Unlocked: the reward and Play.
    engine::GameObject& unlocked = MenuPrefabs::UiChild(root, "UnlockedGroup", ElementCell, {0.0f, 0.0f});
    KeyText(unlocked, "RewardTitle", "Challenge.Screen.Reward.Label", {380.0f, 60.0f}, {0.0f, 60.0f}, 40.0f);
    // RewardAmount is a list because the reward is shown in two states: this label is the first
    // entry and the one in FailedGroup the second. Code that sets the reward has to fill both.
    parts.RewardAmount.emplace_back(&Text(unlocked, "RewardAmount", {380.0f, 70.0f}, {0.0f, -10.0f}, 56.0f));
    parts.PlayButton = &MenuPrefabs::TextButton(unlocked, "PlayButton", "Challenge.GroupVariant.Play", {340.0f, 120.0f},
                                                {0.0f, -150.0f}, UiButtonStyle::Accent1);
    // Failed: Retry, paid with a life (or a video).
    engine::GameObject& failed = MenuPrefabs::UiChild(root, "FailedGroup", ElementCell, {0.0f, 0.0f});
    KeyText(failed, "FailedBanner", "Challenge.Screen.Failed.Banner", {380.0f, 60.0f}, {0.0f, 60.0f}, 44.0f);
    parts.RewardAmount.emplace_back(&Text(failed, "FailedRewardAmount", {380.0f, 70.0f}, {0.0f, -10.0f}, 56.0f));
    UiButton& retry = MenuPrefabs::TextButton(failed, "RetryButton", "Challenge.GroupVariant.Retry", {340.0f, 120.0f},
                                              {0.0f, -150.0f}, UiButtonStyle::Accent2);
    parts.RetryButton = &retry;
    payIcons(retry);
    // Completed: the best score, the replay reward and Play again (paid like Retry).
    engine::GameObject& completed = MenuPrefabs::UiChild(root, "CompletedGroup", ElementCell, {0.0f, 0.0f});
    // Three lines share the space above the button here, so they sit closer together than in the
    // other states. The replay reward has its own field and is not part of RewardAmount.
    parts.ScoreLabel = &Text(completed, "Score", {380.0f, 60.0f}, {0.0f, 70.0f}, 44.0f);
    parts.HardScoreLabel = &Text(completed, "HardScore", {380.0f, 50.0f}, {0.0f, 20.0f}, 36.0f);
    parts.ReplayRewardAmountLabel = &Text(completed, "ReplayRewardAmount", {380.0f, 60.0f}, {0.0f, -40.0f}, 44.0f);
    UiButton& again = MenuPrefabs::TextButton(completed, "PlayAgainButton", "Challenge.Screen.Completed.Button",
                                              {340.0f, 120.0f}, {0.0f, -150.0f});
    parts.PlayAgainButton = &again;
    payIcons(again);

    // The configs take pointers to the groups, so they come after all of them are built. A new
    // state needs its own line here, or it would have neither colour nor objects.
    state(ChallengeState::Unavailable, Locked, {&unavailable.gameObject()});
    state(ChallengeState::Available, Panel, {&available});
    state(ChallengeState::Unlocked, Panel, {&unlocked});
    state(ChallengeState::Failed, engine::Color(0.45f, 0.18f, 0.2f, 0.92f), {&failed});
    state(ChallengeState::Completed, Done, {&completed});
    return root;
}

// The inactive parent of the element resources, kept across scene loads, so that the templates never run
// callbacks of their own.
engine::GameObject& ResourceHolder() {
    static engine::ObjectRef<engine::GameObject> holder;
    // Not only true on the first call: after an engine reset the reference is empty again and a
    // new holder is made.
    if (!holder) {
        engine::GameObject* made = engine::GameObject::Create("ChallengeUiViewResources");
        // Switched off before any element is attached, so that whatever is built under it is never
        // active in the hierarchy.
        made->SetActive(false);
        engine::Object::DontDestroyOnLoad(made);
        holder = made;
    }
    return *holder;
}

// The element of one mode as the built-in resource `name`, built once (again only after an engine reset).
template <class TView>
void RegisterElementResource(const char* name) {
    // Held by a shared pointer because the loader below outlives this call: its copy of the
    // pointer keeps the reference to the built element between loads. Each resource name has a
    // reference of its own.
    auto kept = std::make_shared<engine::ObjectRef<engine::GameObject>>();
    // The lambda keeps name as a bare pointer and reads it at the first load, so callers must pass
    // a string that lives as long as the registration, such as a literal.
    engine::Resources::Register<engine::GameObject>(name, [kept, name] {
        if (!*kept) *kept = &BuildElement<TView>(ResourceHolder(), name);
        // The deleter does nothing because the element belongs to the engine's object tree; when
        // the last user lets go of the resource, the template stays for the next load.
        return std::shared_ptr<engine::GameObject>(kept->get(), [](engine::GameObject*) {});
    });
}

// Builds the patterns for the entries and elements of both lists and hands them to the view. They
// sit under one inactive parent, which is switched off before the first child is added, so none of
// them shows on the screen.
void BuildTemplates(engine::GameObject& root, GroupChallengeUiView& view) {
    engine::GameObject& templates = MenuPrefabs::UiChild(root, "Templates", {0.0f, 0.0f});
    templates.SetActive(false);

    engine::GameObject& locked = Box(templates, "LockedElement", GroupCell, {0.0f, 0.0f}, Locked);
    locked.AddComponent<GroupLockedView>().Title = &Text(locked, "Title", {800.0f, 100.0f}, {0.0f, 0.0f}, 52.0f);
    BuildOpenableGroup(templates, "UnlockedElement", Panel);
    BuildOpenableGroup(templates, "DoneElement", Done);
    engine::GameObject& buy = Box(templates, "BuyElement", GroupCell, {0.0f, 0.0f}, engine::Color(0.5f, 0.38f, 0.1f));
    KeyText(buy, "BuyLabel", "Challenge.Screen.Available.Tooltip", {800.0f, 100.0f}, {0.0f, 0.0f}, 48.0f);

    // The same size as a real challenge element, so it can take a place in the two-column grid
    // without upsetting the rows.
    engine::GameObject& fake = Box(templates, "FakeElement", ElementCell, {0.0f, 0.0f}, Locked);
    auto& placeholder = fake.AddComponent<FakeChallengeView>();
    placeholder.LockLabel = &Text(fake, "LockLabel", {380.0f, 120.0f}, {0.0f, 90.0f}, 44.0f);
    placeholder.ProgressLabel = &Text(fake, "ProgressLabel", {380.0f, 60.0f}, {0.0f, -40.0f}, 44.0f);
    placeholder.ProgressBar = &Bar(fake, "ProgressBar", {340.0f, 30.0f}, {0.0f, -110.0f});

    // These belong to the grouped screen alone. The resources made by RegisterElementResources are
    // separate objects under other names, and they include a fourth mode, ChallengeUiViewNone,
    // which has no template here.
    BuildElement<ChallengeUiViewMoves>(templates, "ChallengeElementMoves");
    BuildElement<ChallengeUiViewTime>(templates, "ChallengeElementTime");
    BuildElement<ChallengeUiViewMovesAndTime>(templates, "ChallengeElementMovesAndTime");

    view.LockedElement = &locked.transform();
    // BuildOpenableGroup returns nothing, so its entries are fetched by name. The strings must
    // match those passed above; a renamed template would leave its field without a target.
    view.UnlockedElement = templates.transform().Find("UnlockedElement");
    view.DoneElement = templates.transform().Find("DoneElement");
    view.BuyElement = &buy.transform();
    view.FakeElement = &fake.transform();
    view.ChallengeElementMoves = templates.transform().Find("ChallengeElementMoves");
    view.ChallengeElementTime = templates.transform().Find("ChallengeElementTime");
    view.ChallengeElementMovesAndTime = templates.transform().Find("ChallengeElementMovesAndTime");
}

// Builds the Normal and Hard tabs. Each tab has a plate for the active and one for the inactive
// look at the same spot, both left on here, and TabButtonView holds a pointer to each.
void BuildTabs(engine::GameObject& root, GroupChallengeUiView& view) {
    engine::GameObject& area = MenuPrefabs::UiChild(root, "TabArea", {860.0f, 130.0f}, {0.0f, 760.0f});
    auto& tabs = area.AddComponent<TabGroupView>();
    tabs.TabImage = &Picture(MenuPrefabs::Stretched(area, "TabStrip"), engine::Color(0.0f, 0.0f, 0.0f, 0.3f));
    const char* names[] = {"NormalTab", "HardTab"};
    const char* keys[] = {"Challenge.Screen.Header.Normal", "Challenge.Screen.Header.Hard"};
    for (int i = 0; i < 2; ++i) {
        // The tabs are 420 wide with centres at -215 and 215, so they span -425 to -5 and 5 to
        // 425: a gap of 10 between them and 5 to spare at each end of the 860 wide area.
        engine::GameObject& tab =
            MenuPrefabs::UiChild(area, names[i], {420.0f, 120.0f}, {i == 0 ? -215.0f : 215.0f, 0.0f});
        // This clear image is what receives the tap, as the coloured plates made by Box are no
        // raycast targets.
        tab.AddComponent<engine::Image>().SetColor(engine::Color::clear());
        auto& button = tab.AddComponent<TabButtonView>();
        // Equal to the button's position in TabButtons, because the loop appends in the same
        // order: 0 is Normal, 1 is Hard. Keep the two in step when adding a tab.
        button.Index = i;
        engine::GameObject& on = Box(tab, (std::string(names[i]) + "Active").c_str(), {420.0f, 120.0f}, {0.0f, 0.0f},
                                     engine::Color(0.98f, 0.78f, 0.2f, 0.9f));
        engine::GameObject& off =
            Box(tab, (std::string(names[i]) + "Inactive").c_str(), {420.0f, 120.0f}, {0.0f, 0.0f}, Panel);
        // Added after both plates so that the text lies on top of whichever is showing.
        KeyText(tab, (std::string(names[i]) + "Label").c_str(), keys[i], {400.0f, 100.0f}, {0.0f, 0.0f}, 52.0f);
        button.ActiveGroup = &on.transform();
        button.DeactiveGroup = &off.transform();
        tabs.TabButtons.emplace_back(&button);
    }
    view.TabArea = &area.transform();
}

}  // namespace

void ChallengeScreenPrefabs::BuildGroupedScreen(engine::GameObject& root) {
    // Anchors in opposite corners with a size delta of zero make the root exactly as large as its
    // parent, whatever the screen size.
    Rect(root).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Rect(root).SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<UiElement>();
    auto& view = root.AddComponent<GroupChallengeUiView>();
    root.AddComponent<corvane::UiScreen>();
    // The background goes in ahead of the other children so that it is drawn behind them.
    MenuPrefabs::AddBackground(root);
    view.BackButton = &MenuPrefabs::BackButton(root, {-430.0f, 860.0f});

    // Centred at the same point as TabArea, so title and tabs would overlap if both showed. The
    // view has a pointer to each.
    engine::GameObject& title = MenuPrefabs::UiChild(root, "ChallengeTitle", {700.0f, 130.0f}, {0.0f, 760.0f});
    MenuPrefabs::Label(title, "Challenge.Screen.Header", 96.0f);
    view.ChallengeTitle = &title.transform();
    BuildTabs(root, view);

    // Lives and store button share this container, so hiding it through LifeContainer removes both
    // together.
    engine::GameObject& lives = MenuPrefabs::UiChild(root, "LifeContainer", {360.0f, 150.0f}, {200.0f, 860.0f});
    LifeUiView::Build(MenuPrefabs::UiChild(lives, "Lives", {360.0f, 150.0f}, {-40.0f, 0.0f}));
    view.StoreButton = &MenuPrefabs::TextButton(lives, "LifeStoreButton", "", {100.0f, 100.0f}, {170.0f, 10.0f},
                                                UiButtonStyle::Accent2);
    // The downcast holds because StoreButton was set just above from TextButton, which returns a
    // UiButton.
    if (UiButton* store = static_cast<UiButton*>(view.StoreButton.Get(root)))
        if (UiLabel* plus = store->Label.Get(store->gameObject())) {
            // The plus sign is literal text and not a key, so localisation is turned off for this
            // label.
            plus->IsLocalizable = false;
            plus->SetText("+");
        }
    view.LifeContainer = &lives.transform();

    // Both lists use this rectangle. Centred at y -150 and 1440 high it reaches up to 570, which
    // leaves 125 below the header, whose lower edge is at 760 - 65 = 695.
    const engine::Vector2 listSize{960.0f, 1440.0f};
    const engine::Vector2 listPosition{0.0f, -150.0f};
    engine::ScrollRect* scroll = nullptr;
    engine::GridLayoutGroup* grid = nullptr;
    engine::GameObject& groups = MenuPrefabs::UiChild(root, "GroupElement", listSize, listPosition);
    view.Parent = &ScrollList(groups, "ScrollGroups", "Groups", GroupCell, 1, scroll, grid).transform();
    // Must be stored before the second ScrollList call, which reuses the same two variables. The
    // grid of the group list is not kept; ChallengeContentGrid below is the one of the elements.
    view.ScrollGroups = scroll;
    view.GroupElement = &groups.transform();

    engine::GameObject& elements = MenuPrefabs::UiChild(root, "ChallengeElement", listSize, listPosition);
    engine::GameObject& content = ScrollList(elements, "ScrollElements", "Elements", ElementCell, 2, scroll, grid);
    view.ParentElements = &content.transform();
    view.ScrollElemets = scroll;
    view.ChallengeContentGrid = grid;
    view.ChallengeElement = &elements.transform();
    // It covers the same area as GroupElement, so the screen starts with the groups and the
    // elements stay hidden until the view shows them.
    elements.SetActive(false);

    // The tooltip sits among the elements (drawn over them) but outside their grid.
    engine::GameObject& tooltip =
        Box(content, "Tooltip", {460.0f, 110.0f}, {0.0f, 0.0f}, engine::Color(0, 0, 0, 0.85f));
    // Without this the grid would give the tooltip a cell of its own and shift the elements. It is
    // still a child of ParentElements, so code that walks or clears those children will meet it.
    tooltip.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    tooltip.AddComponent<ChallengeTooltipView>().Label =
        &Text(tooltip, "TooltipLabel", {440.0f, 100.0f}, {0, 0}, 36.0f);
    view.Tooltip = tooltip.GetComponent<ChallengeTooltipView>();
    tooltip.SetActive(false);

    engine::GameObject& lock = MenuPrefabs::UiChild(root, "HardLock", {860.0f, 420.0f}, {0.0f, 200.0f});
    Picture(lock, Panel);
    KeyText(lock, "HardLockLabel", "Challenge.Screen.HardMode.Unlock", {800.0f, 160.0f}, {0.0f, 100.0f}, 44.0f);
    engine::GameObject& progress = MenuPrefabs::UiChild(lock, "ChallengeProgress", {800.0f, 200.0f}, {0.0f, -80.0f});
    auto& progressView = progress.AddComponent<ChallengeProgressView>();
    // A CanvasGroup lets the label and the bar be faded as one through a single alpha.
    progressView.ChallengeProgress = &progress.AddComponent<engine::CanvasGroup>();
    progressView.ProgressLabel = &Text(progress, "ProgressLabel", {400.0f, 70.0f}, {0.0f, 40.0f}, 52.0f);
    progressView.ProgressImage = &Bar(progress, "ProgressImage", {700.0f, 40.0f}, {0.0f, -40.0f});
    // Starts hidden; it would otherwise lie over the middle of the lists.
    lock.SetActive(false);
    view.HardLock = &lock.transform();

    BuildTemplates(root, view);
}

// Builds the screen with a single horizontal row of challenges. Unlike the grouped screen it has
// no templates of the elements themselves, only one bare cell with a ChallengeUiViewCell.
void ChallengeScreenPrefabs::BuildListScreen(engine::GameObject& root) {
    Rect(root).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Rect(root).SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<UiElement>();
    auto& view = root.AddComponent<ChallengeScreenView>();
    root.AddComponent<corvane::UiScreen>();
    // Touches beside the list stop here instead of reaching the board under the screen.
    Picture(MenuPrefabs::Stretched(root, "InputBlocker"), engine::Color::clear()).raycastTarget = true;
    MenuPrefabs::AddBackground(root);
    // AddBackground is not asked for its object, so it is looked up by name; if it is not found,
    // the view's Background stays unset. The CanvasGroup allows the background to be faded apart
    // from the list.
    if (engine::Transform* background = root.transform().Find("Background"))
        view.Background = &background->gameObject().AddComponent<engine::CanvasGroup>();
    engine::GameObject& title = MenuPrefabs::UiChild(root, "Title", {700.0f, 130.0f}, {0.0f, 760.0f});
    MenuPrefabs::Label(title, "Challenge.Screen.Header", 96.0f);
    view.CloseButton = &MenuPrefabs::IconButton(root, "CloseButton", "UiBackIcon", {130.0f, 130.0f}, {-430.0f, 860.0f});

    // One line of elements across the whole width; cells beyond it are off the screen's edges.
    engine::GameObject& list = MenuPrefabs::Stretched(root, "List");
    // Anchored to the full width at mid-height, so the width follows the screen while the height
    // is fixed: 460 + 60 = 520, which leaves 30 above and below a cell.
    Rect(list).SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    Rect(list).SetSizeDelta({0.0f, ElementCell.y + 60.0f});
    Rect(list).SetAnchoredPosition({0.0f, -40.0f});
    // Clear but still hit by touches, so the row can also be dragged by the gaps between cells.
    list.AddComponent<engine::Image>().SetColor(engine::Color::clear());
    auto& scroll = list.AddComponent<engine::LoopScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    // Cell width and spacing give a step of 410 + 30 = 440 from one challenge to the next;
    // scrolling to a given challenge depends on these values.
    scroll.cellSize = ElementCell;
    scroll.spacing = {30.0f, 0.0f};
    scroll.padding = 40.0f;
    engine::GameObject& content = MenuPrefabs::Stretched(list, "Content");
    scroll.SetContent(&Rect(content));
    view.ScrollRect = &scroll;

    engine::GameObject& cell = MenuPrefabs::UiChild(root, "ChallengeUiViewCell", ElementCell, {0.0f, 0.0f});
    // The cell is switched off before its component is added, so the template does not start up
    // itself. It hangs under the root and not under Content, which keeps it out of the scrolled
    // row.
    cell.SetActive(false);
    cell.AddComponent<ChallengeUiViewCell>();
    view.CellTemplate = &cell.transform();
}

// Builds one button that covers the cases of new, locked, failed and playable challenges. The
// pieces for all of them exist from the start, several at the same position, and the returned view
// has a pointer to each to pick from.
ChallengeGroupButtonView& ChallengeScreenPrefabs::BuildGroupButton(engine::GameObject& parent,
                                                                   engine::Vector2 position) {
    engine::GameObject& root = MenuPrefabs::UiChild(parent, "ChallengeGroupButton", {400.0f, 300.0f}, position);
    // The clear image makes the whole 400 by 300 area touchable; the pictures inside, the button's
    // included, take no touches themselves.
    root.AddComponent<engine::Image>().SetColor(engine::Color::clear());
    auto& view = root.AddComponent<ChallengeGroupButtonView>();
    engine::GameObject& content = MenuPrefabs::UiChild(root, "Content", {400.0f, 300.0f}, {0.0f, 0.0f});
    view.Parent = &content.transform();
    engine::GameObject& frame = MenuPrefabs::Stretched(content, "Frame");
    view.Frame = &Picture(frame, Panel);
    view.Normal = engine::Resources::Load<engine::Sprite>("UiButton");
    // Both frames use the same sprite, so a failed challenge is told apart by its other parts and
    // not by the frame's shape.
    view.Failed = view.Normal;
    // Only a picture, without a UiButton. It starts white, and the three colours below are handed
    // to the view to tint it.
    engine::GameObject& button = Box(content, "Button", {360.0f, 110.0f}, {0.0f, -80.0f}, engine::Color::white());
    view.Button = button.GetComponent<engine::Image>();
    view.ButtonActive = engine::Color(0.98f, 0.78f, 0.2f, 1.0f);
    view.ButtonActiveClick = engine::Color(0.85f, 0.65f, 0.15f, 1.0f);
    view.ButtonInactive = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    view.LevelLabel = &Text(content, "LevelLabel", {380.0f, 70.0f}, {0.0f, 100.0f}, 52.0f);
    // Shares its position with FailedLabel, so only one of the two should be visible.
    view.NewChallengeLabel = &KeyText(content, "NewChallengeLabel", "Challenge.GroupVariant.NewChallenge",
                                      {380.0f, 60.0f}, {0.0f, 40.0f}, 40.0f)
                                  .transform();
    view.FailedLabel =
        &KeyText(content, "FailedLabel", "Challenge.GroupVariant.Failed", {380.0f, 60.0f}, {0.0f, 40.0f}, 40.0f)
             .transform();
    view.Reach = &Text(content, "Reach", {380.0f, 60.0f}, {0.0f, -10.0f}, 34.0f);
    // In the same line as Reach, so the two are alternatives. The caption spans -180 to 20 and the
    // amount 30 to 190, which leaves 10 between them.
    engine::GameObject& coins = MenuPrefabs::UiChild(content, "CoinParent", {380.0f, 50.0f}, {0.0f, -10.0f});
    KeyText(coins, "RewardKey", "Challenge.GroupVariant.Reward", {200.0f, 50.0f}, {-80.0f, 0.0f}, 34.0f);
    view.CoinCostLabel = &Text(coins, "CoinCostLabel", {160.0f, 50.0f}, {110.0f, 0.0f}, 38.0f);
    // The cost on the button, the Play label and the two retry variants all lie at the button's
    // centre as separate objects, so one can be switched on while the others are off.
    engine::GameObject& onButton = MenuPrefabs::UiChild(button, "CoinParentOnButton", {340.0f, 100.0f}, {0.0f, 0.0f});
    KeyText(onButton, "UnlockKey", "Challenge.GroupVariant.Unlock", {200.0f, 90.0f}, {-60.0f, 0.0f}, 40.0f);
    view.CoinCostLabelOnButton = &Text(onButton, "CoinCostLabelOnButton", {140.0f, 90.0f}, {110.0f, 0.0f}, 40.0f);
    view.CoinParent = &coins.transform();
    view.CoinParentOnButton = &onButton.transform();
    view.PlayButton =
        &KeyText(button, "PlayLabel", "Challenge.GroupVariant.Play", {340.0f, 100.0f}, {0.0f, 0.0f}, 48.0f).transform();
    engine::GameObject& retry = MenuPrefabs::UiChild(button, "RetryParent", {340.0f, 100.0f}, {0.0f, 0.0f});
    KeyText(retry, "RetryLabel", "Challenge.GroupVariant.Retry", {240.0f, 90.0f}, {30.0f, 0.0f}, 44.0f);
    Box(retry, "RetryLifeIcon", {50.0f, 50.0f}, {-120.0f, 0.0f}, engine::Color(0.95f, 0.25f, 0.35f));
    // The second way to retry: the same caption as RetryParent, with the icon in the blue of the
    // elements' ad icons instead of the red of their life icons.
    engine::GameObject& video = MenuPrefabs::UiChild(button, "RetryRewardedVideo", {340.0f, 100.0f}, {0.0f, 0.0f});
    KeyText(video, "RetryVideoLabel", "Challenge.GroupVariant.Retry", {240.0f, 90.0f}, {30.0f, 0.0f}, 44.0f);
    Box(video, "RetryVideoIcon", {50.0f, 50.0f}, {-120.0f, 0.0f}, engine::Color(0.35f, 0.6f, 1.0f));
    view.RetryParent = &retry.transform();
    view.RetryRewardedVideo = &video.transform();
    // Lock and unlocked mark occupy the same corner, so one takes the place of the other.
    view.Locked =
        &Box(content, "Locked", {50.0f, 50.0f}, {160.0f, 100.0f}, engine::Color(0.6f, 0.6f, 0.6f)).transform();
    view.Unlocked = &Box(content, "Unlocked", {50.0f, 50.0f}, {160.0f, 100.0f}, BarColor).transform();
    view.Smiley =
        &Box(content, "Smiley", {50.0f, 50.0f}, {-160.0f, 100.0f}, engine::Color(0.95f, 0.4f, 0.3f)).transform();
    // Only Content is switched off. The root with the view stays active, so the view can run and
    // show the content once it knows the state.
    content.SetActive(false);
    return view;
}

// Passes on the builder functions together with their names and not finished objects. The names
// are the keys for loading, so a change here must be matched wherever the prefab is requested.
void ChallengeScreenPrefabs::Register() {
    engine::Addressables::RegisterUiPrefab(GroupedScreenName, BuildGroupedScreen);
    engine::Addressables::RegisterUiPrefab(ListScreenName, BuildListScreen);
    RegisterElementResources();
    engine::Addressables::RegisterUiPrefab(ChallengeFadeView::PrefabName, ChallengeFadeView::BuildPrefab);
    engine::Addressables::RegisterUiPrefab("QorChallengeGameUiTimeView", ChallengeTimerView::BuildPrefab);
    engine::Addressables::RegisterUiPrefab("ChallengeGameUiMovesAndTimeView", ChallengeMovesAndTimeView::BuildPrefab);
}

// Each name is both the key of the resource and the name of the element's root object. A new mode
// needs its own line here before it can be loaded by name.
void ChallengeScreenPrefabs::RegisterElementResources() {
    RegisterElementResource<ChallengeUiViewMoves>("ChallengeUiViewMoves");
    RegisterElementResource<ChallengeUiViewTime>("ChallengeUiViewTime");
    RegisterElementResource<ChallengeUiViewMovesAndTime>("ChallengeUiViewMovesAndTime");
    RegisterElementResource<ChallengeUiViewNone>("ChallengeUiViewNone");
}

}  // namespace corvane
