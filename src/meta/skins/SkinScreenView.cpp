/*
 * Builds a paged screen of skins from the skins catalogue and runs the purchases made on it. Link
 * clears earlier content, RenderPages copies templates into pages, tabs and cells, and SetPage
 * then shows the first page. While cells are placed, SetPageInfo gathers per-page flags, which
 * SetPage later turns into visible bottom buttons. Pages, cells and flags share the catalogue's
 * page index, so they are rebuilt together. Random unlocks run as a timed highlight whose
 * completion callback takes the price and unlocks the skin. Callbacks hold object references and
 * test them, because the screen may be gone when they run.
 */
#include "meta/skins/SkinScreenView.hpp"

#include <algorithm>
#include <memory>

#include "ads/AdServiceUiButtonExtension.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "meta/skins/PageScrollView.hpp"
#include "meta/skins/SkinSelectionViews.hpp"
#include "meta/skins/SkinService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/types/FlyingParticleTypeCollection.hpp"
#include "model/types/SkinData.hpp"
#include "services/helpers/IListExtensions.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/ICurrencyConfig.hpp"
#include "services/config/ISkinConfig.hpp"
#include "services/config/ISkinsConfig.hpp"
#include "services/config/IThemeConfig.hpp"
#include "services/random/RandomService.hpp"
#include "services/wallet/CurrencyTrackingExtension.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "tween/Tweens.hpp"
#include "tween/UiTweens.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/widgets/UiButtonBase.hpp"

namespace corvane {

namespace {

// Currency code given to the wallet for the balance, the grant and the take, so the three must
// agree.
constexpr const char* Coins = "GC";
// Cells stand CellSize + 20 = 200 units apart; the two heights below are what AddText and AddSkin
// add to the running y.
constexpr float CellSize = 180.0f;
constexpr float RowHeight = 200.0f;
constexpr float HeadingHeight = 64.0f;

// Ways without a case, such as RewardedRandom, get an empty key. Their group still receives a
// heading object, blank but with its full height.
const char* HeadingKey(SkinUnlockType way) {
    switch (way) {
    case SkinUnlockType::Money: return "SkinsScreen.Title.Money";
    case SkinUnlockType::Level:
    case SkinUnlockType::Progress: return "SkinsScreen.Title.LevelProgress";
    case SkinUnlockType::Buy: return "SkinsScreen.Title.Buy";
    case SkinUnlockType::Chest: return "SkinsScreen.Title.Chest";
    case SkinUnlockType::Rewarded: return "SkinsScreen.Title.Rewarded";
    case SkinUnlockType::Time: return "SkinsScreen.Title.Time";
    case SkinUnlockType::Goal: return "SkinsScreen.Title.Goal";
    default: return "";
    }
}

// Falls back to the key itself while no localization is set, so a missing table shows up as raw
// keys instead of blank labels. An empty key stays empty and is never looked up.
std::string Localized(Contexts& contexts, std::string_view key) {
    if (key.empty()) return {};
    AppContext& app = *contexts.app;
    if (!app.hasLocalization() || !app.localization().value) return std::string(key);
    return app.localization().value->Item(key);
}

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values other than EOF, which a plain char may hold.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Gives null both for a null object and for one whose transform is not a RectTransform, so callers
// can pass lookups on unchecked and test once.
engine::RectTransform* Rect(engine::GameObject* object) {
    return object != nullptr ? dynamic_cast<engine::RectTransform*>(&object->transform()) : nullptr;
}

// Keeps the vertical anchors, so the page slide can move a rect sideways without changing its
// height.
void SetHorizontalAnchors(engine::RectTransform& rect, float min, float max) {
    rect.SetAnchors({min, rect.anchorMin().y}, {max, rect.anchorMax().y});
}

}  // namespace

namespace {

// The first object of that name below `parent` (depth first), leaving out the templates.
engine::GameObject* FindBelow(const engine::Transform& parent, std::string_view name) {
    // A child is tested before its own children, and its whole subtree before its next sibling.
    // Skipping "Templates" keeps a part name from matching something inside an inactive template.
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform& child = *parent.GetChild(i);
        if (child.gameObject().name() == "Templates") continue;
        if (child.gameObject().name() == name) return &child.gameObject();
        if (engine::GameObject* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Searches the hierarchy anew on each call and gives null when nothing matches, so nothing goes
// stale but callers have to test the result.
engine::GameObject* SkinScreenView::Part(const char* name) const { return FindBelow(transform(), name); }

// The counterpart of Part: looks inside "Templates", the one branch Part leaves out.
engine::GameObject* SkinScreenView::Template(const std::string& name) const {
    engine::Transform* templates = transform().Find("Templates");
    engine::Transform* found = templates != nullptr ? templates->Find(name) : nullptr;
    return found != nullptr ? &found->gameObject() : nullptr;
}

UiButtonBase* SkinScreenView::Button(const char* name) const {
    engine::GameObject* part = Part(name);
    return part != nullptr ? part->GetComponent<UiButtonBase>() : nullptr;
}

// A missing part, a part without a text component and an empty text all give the same empty
// string.
std::string SkinScreenView::Text(const char* name) const {
    engine::GameObject* part = Part(name);
    engine::Text* text = part != nullptr ? part->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->text() : std::string();
}

// Returns a reference, so the static empty string stands in when there is no catalogue or the page
// is out of range. The other result points into the catalogue and lives no longer than it does.
const std::string& SkinScreenView::PageType(int page) const {
    static const std::string none;
    const ISkinsConfig* catalogue = contexts() != nullptr && contexts()->config->hasSkinsConfig()
                                        ? contexts()->config->skinsConfig().value
                                        : nullptr;
    if (catalogue == nullptr || page < 0 || page >= static_cast<int>(catalogue->SkinPages().size())) return none;
    return catalogue->SkinPages()[static_cast<std::size_t>(page)].Type;
}

// Searches the cells of all pages, not just the current one. AddSkin relies on that to place the
// outside-link cell a single time.
SkinSelectionBase* SkinScreenView::Cell(const std::string& id) const {
    for (const auto& page : _cells)
        for (const auto& [cellId, cell] : page)
            if (cellId == id) return cell;
    return nullptr;
}

// --- opening -------------------------------------------------------------------------------------------------

void SkinScreenView::Link(Contexts& contexts, GameEntity& entity) {
    // The base link comes first because the rendering below dereferences contexts().
    ModalUiScreen::Link(contexts, entity);
    _page = 0;
    entity.AddAnySkinCostListener(this);
    // Remembered so that OnDestroyed can take the listener off the same entity.
    _costListener = &entity;
    Reset();
    RenderPages();
    // Needs the pages and flags that RenderPages has just filled; with no pages it returns at
    // once.
    SetPage(0, true);
    // SetPage also shows the price, but not when it returns early for lack of pages. PageType
    // reads the catalogue, so a price can still be found then.
    ShowCost();
    const ISkinConfig* settings = contexts.config->hasSkinConfig() ? contexts.config->skinConfig().value : nullptr;
    if (engine::GameObject* reward = Part("AdRewardText"))
        if (auto* text = reward->GetComponent<engine::Text>())
            text->SetText("+" + std::to_string(settings != nullptr ? settings->AdReward() : 0));
    AddListeners();
}

// Cells are unlinked while their objects still exist, then the pages holding them are destroyed,
// and the pointers are dropped last. The bottom bar is not touched, so its click listeners survive
// a reset.
void SkinScreenView::Reset() {
    for (auto& page : _cells)
        for (auto& [id, cell] : page) cell->Unlink();
    for (engine::GameObject* tab : _tabs) engine::Object::Destroy(tab);
    _tabs.clear();
    for (engine::RectTransform* page : _pages) engine::Object::Destroy(&page->gameObject());
    _pages.clear();
    _cells.clear();
}

void SkinScreenView::RenderPages() {
    Contexts& contexts = *this->contexts();
    const ISkinsConfig* catalogue = contexts.config->hasSkinsConfig() ? contexts.config->skinsConfig().value : nullptr;
    if (catalogue == nullptr) return;
    const auto count = static_cast<int>(catalogue->SkinPages().size());
    // Sized before any grid is rendered, since AddSkin and SetPageInfo index these by page.
    // Assigning also wipes the flags of an earlier rendering, which SetPageInfo only ever adds to.
    _cells.assign(static_cast<std::size_t>(count), {});
    _buttons.assign(static_cast<std::size_t>(count), None);
    _showCurrencyOnPage.assign(static_cast<std::size_t>(count), false);
    engine::GameObject* pageTemplate = Template("Page");
    engine::GameObject* tabTemplate = Template("Tab");
    engine::GameObject* pages = Part("PageContainer");
    engine::GameObject* tabs = Part("TabContainer");
    // Without these parts _pages stays empty, which SetPage and OnScroll treat as nothing to show.
    if (pageTemplate == nullptr || pages == nullptr) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* page = engine::GameObject::Instantiate(*pageTemplate, &pages->transform());
        page->SetName("Page" + std::to_string(i));
        // Matches the _page = 0 set in Link: the first page starts visible and the others hidden.
        page->SetActive(i == 0);
        _pages.push_back(Rect(page));
        engine::Transform* viewport = page->transform().Find("Viewport");
        engine::Transform* content = page->transform().Find("Viewport/Content");
        if (viewport != nullptr) {
            if (auto* scroll = viewport->gameObject().GetComponent<engine::ScrollRect>())
                scroll->SetContent(Rect(content != nullptr ? &content->gameObject() : nullptr));
            if (auto* swipe = viewport->gameObject().GetComponent<PageScrollView>())
                swipe->OnScroll.Subscribe(this, &SkinScreenView::OnScroll);
        }
        if (tabTemplate != nullptr && tabs != nullptr) {
            engine::GameObject* tab = engine::GameObject::Instantiate(*tabTemplate, &tabs->transform());
            tab->SetName("Tab" + std::to_string(i));
            tab->SetActive(true);
            if (auto* rect = Rect(tab)) {
                // Tabs share the width equally by anchors: with 4 pages each takes 0.25, and tab 1
                // spans 0.25 to 0.5.
                const float width = 1.0f / static_cast<float>(count);
                rect->SetAnchors({width * static_cast<float>(i), 0.0f}, {width * static_cast<float>(i + 1), 1.0f});
                rect->SetSizeDelta({-10.0f, 0.0f});
                rect->SetAnchoredPosition({0.0f, 0.0f});
            }
            if (engine::Transform* label = tab->transform().Find("Label"))
                if (auto* text = label->gameObject().GetComponent<engine::Text>())
                    text->SetText(
                        Localized(contexts, catalogue->SkinPages()[static_cast<std::size_t>(i)].LocalizedName));
            if (auto* button = tab->GetComponent<UiButtonBase>()) {
                engine::ObjectRef<SkinScreenView> self(this);
                button->AddClickListener([self, i](UiButtonBase&) {
                    // A click on the tab of the current page does nothing.
                    if (SkinScreenView* screen = self.get(); screen != nullptr && screen->_page != i)
                        screen->SetPage(i, false);
                });
            }
            _tabs.push_back(tab);
        }
        if (auto* rect = Rect(content != nullptr ? &content->gameObject() : nullptr)) RenderGrid(i, *rect);
    }
}

// Walks the page's unlock ways in catalogue order and stacks their groups downwards. y is the
// height used so far: with 3 columns, a group of 7 skins adds 64 for the heading and 3 rows of
// 200, so 664.
void SkinScreenView::RenderGrid(int page, engine::RectTransform& content) {
    Contexts& contexts = *this->contexts();
    const ISkinsConfig& catalogue = *contexts.config->skinsConfig().value;
    const SkinPage& info = catalogue.SkinPages()[static_cast<std::size_t>(page)];
    float y = 0.0f;
    for (const int32_t entry : info.Skins.SkinUnlock) {
        // Entries are stored one below the enum's values: entry 0 stands for the enum value 1.
        const auto way = static_cast<SkinUnlockType>(entry + 1);
        std::vector<const SkinData*> skins;
        // Instagram skins are kept out of the groups because AddSkin places that cell itself,
        // within the level row.
        for (const auto& skin : catalogue.GetSkins())
            if (skin->Type() == info.Type && skin->UnlockType == way && way != SkinUnlockType::Instagram)
                skins.push_back(skin.get());
        // A stable sort, so skins with equal DisplayOrder keep their catalogue order.
        std::stable_sort(skins.begin(), skins.end(),
                         [](const SkinData* a, const SkinData* b) { return a->DisplayOrder < b->DisplayOrder; });
        // A way without skins gets neither a heading nor any height.
        if (skins.empty()) continue;
        y = AddText(way, content, y);
        // Cuts the group into rows of at most Columns ids. Columns must be at least 1, or start
        // would never advance.
        for (std::size_t start = 0; start < skins.size(); start += static_cast<std::size_t>(Columns)) {
            std::vector<std::string> ids;
            for (std::size_t k = start; k < skins.size() && k < start + static_cast<std::size_t>(Columns); ++k)
                ids.push_back(skins[k]->Id);
            y = AddSkin(page, ids, content, y);
        }
    }
    // The final y becomes the content height, so the scrollable area ends with the last row.
    content.SetSizeDelta({content.sizeDelta().x, y});
}

// Returns the y at which the next block starts, unchanged when there is no heading template. y
// counts downwards while positions go negative: at y = 0 the heading sits at -32 and the result is
// 64.
float SkinScreenView::AddText(SkinUnlockType way, engine::RectTransform& parent, float y) {
    engine::GameObject* heading = Template("Heading");
    if (heading == nullptr) return y;
    engine::GameObject* copy = engine::GameObject::Instantiate(*heading, &parent);
    copy->SetActive(true);
    if (auto* rect = Rect(copy)) rect->SetAnchoredPosition({0.0f, -y - HeadingHeight * 0.5f});
    if (auto* text = copy->GetComponent<engine::Text>()) text->SetText(Upper(Localized(*contexts(), HeadingKey(way))));
    return y + HeadingHeight;
}

// Places one row and returns the y below it. The row takes its full height even if some ids are
// skipped; only missing settings leave y as it was.
float SkinScreenView::AddSkin(int page, const std::vector<std::string>& ids, engine::RectTransform& parent, float y) {
    Contexts& contexts = *this->contexts();
    GameContext& game = *contexts.game;
    const ISkinConfig* settings = contexts.config->hasSkinConfig() ? contexts.config->skinConfig().value : nullptr;
    if (settings == nullptr) return y;
    const auto templateOf = [settings, this](SkinUnlockType way) -> engine::GameObject* {
        // The first settings entry for a way wins; a way without an entry gives null and its skins
        // are skipped.
        for (const SkinScreenViewConfig& entry : settings->SelectionTemplates())
            if (entry.Type == way) return Template(entry._base);
        return nullptr;
    };
    int column = 0;
    const auto place = [&](engine::GameObject& cellTemplate, GameEntity& skin) {
        engine::GameObject* copy = engine::GameObject::Instantiate(cellTemplate, &parent);
        copy->SetName("Skin." + skin.skinId().Value);
        copy->SetActive(true);
        if (auto* rect = Rect(copy)) {
            // Centres the row on x = 0: with 3 columns, columns 0, 1 and 2 land at -200, 0 and
            // 200. The column counts placed cells, not ids, so a skipped id leaves no gap.
            const float x = (static_cast<float>(column) - static_cast<float>(Columns - 1) * 0.5f) * (CellSize + 20.0f);
            rect->SetAnchoredPosition({x, -y - RowHeight * 0.5f});
        }
        ++column;
        auto* cell = copy->GetComponent<SkinSelectionBase>();
        if (cell == nullptr) return;
        cell->Link(contexts, skin);
        // This record is what UnlockRandomSkin later draws its candidates from and what Reset
        // unlinks.
        _cells[static_cast<std::size_t>(page)].emplace_back(skin.skinId().Value, cell);
        // The bar's flags follow from cells really placed, so a way whose cells were all skipped
        // brings no button.
        SetPageInfo(page, skin.skinUnlockType().Value);
    };
    for (std::size_t c = 0; c < static_cast<std::size_t>(Columns) && c < ids.size(); ++c) {
        GameEntity* skin = game.GetEntityWithSkinId(ids[c]);
        // An id without an entity, or without an unlock way on it, is passed over.
        if (skin == nullptr || !skin->hasSkinUnlockType()) continue;
        engine::GameObject* cellTemplate = templateOf(skin->skinUnlockType().Value);
        if (cellTemplate == nullptr) continue;
        place(*cellTemplate, *skin);
        // The outside-link cell follows the first cell of the first page's level row, once.
        if (page == 0 && c == 0 && skin->skinUnlockType().Value == SkinUnlockType::Level) {
            const ISkinsConfig& catalogue = *contexts.config->skinsConfig().value;
            for (const auto& record : catalogue.GetSkins()) {
                if (record->UnlockType != SkinUnlockType::Instagram) continue;
                GameEntity* instagram = game.GetEntityWithSkinId(record->Id);
                engine::GameObject* instagramTemplate = templateOf(SkinUnlockType::Instagram);
                // Looking the cell up first prevents a second copy when the level group has more
                // than one row.
                if (instagram != nullptr && instagramTemplate != nullptr && Cell(record->Id) == nullptr)
                    place(*instagramTemplate, *instagram);
                // Only the first Instagram record of the catalogue is considered, whether or not
                // it could be placed.
                break;
            }
        }
    }
    return y + RowHeight;
}

// Adds to the page's flags and never clears any. A Money cell gives 1 | 2 = 3, and a
// RewardedRandom cell on the same page makes it 7. Buy shows the currency display but brings no
// button.
void SkinScreenView::SetPageInfo(int page, SkinUnlockType way) {
    int& flags = _buttons[static_cast<std::size_t>(page)];
    if (way == SkinUnlockType::RewardedRandom) flags |= UnlockRandomRewarded;
    if (way == SkinUnlockType::Buy) _showCurrencyOnPage[static_cast<std::size_t>(page)] = true;
    if (way == SkinUnlockType::Money) {
        flags |= RewardedMoney | UnlockRandomMoney;
        _showCurrencyOnPage[static_cast<std::size_t>(page)] = true;
    }
}

// --- pages ---------------------------------------------------------------------------------------------------

void SkinScreenView::SetPage(int page, bool initial) {
    const int count = static_cast<int>(_pages.size());
    if (count == 0) return;
    // Ends a slide still under way before its pages are reused. Its finish callback hides the page
    // it was leaving, which must not happen after this change has chosen its own pages.
    _changePageSequence.Kill(true);
    const int old = _page;
    // Out-of-range pages are clamped: with 3 pages, 7 becomes 2 and -1 becomes 0.
    _page = std::clamp(page, 0, count - 1);
    const int a = _buttons[static_cast<std::size_t>(old)];
    const int b = _buttons[static_cast<std::size_t>(_page)];
    engine::GameObject* bottom = Part("BottomContainer");
    if (bottom != nullptr) {
        // The bar stays up during the slide if either page uses it; the finish callback then goes
        // by the new page alone.
        bottom->SetActive(a != None || b != None);
        if (auto* rect = Rect(bottom)) SetHorizontalAnchors(*rect, 0.0f, 1.0f);
    }
    // Has to follow the bar's activation, because the size depends on whether the bar is active.
    UpdateContainerSize();
    ShowCost();
    CheckButtonState();
    if (engine::GameObject* title = Part("Title")) {
        const ISkinsConfig* catalogue = contexts()->config->skinsConfig().value;
        if (auto* text = title->GetComponent<engine::Text>())
            // A catalogue without pages titles the screen with the empty page's name.
            text->SetText(Localized(*contexts(),
                                    IListExtensions::GetAtIndexWrapped(catalogue->SkinPages(), _page).LocalizedName));
    }
    const auto activate = [this](const char* name, bool on) {
        if (engine::GameObject* part = Part(name)) part->SetActive(on);
    };
    activate("GetMoneyThroughAdsButton", (b & RewardedMoney) != 0);
    activate("UnlockRandomMoneyButton", (b & UnlockRandomMoney) != 0);
    activate("UnlockRandomRewardedButton", (b & UnlockRandomRewarded) != 0);
    engine::GameObject* money = Part("MoneyPool");
    auto* moneyGroup = money != nullptr ? money->GetComponent<engine::CanvasGroup>() : nullptr;
    const float moneyAlpha = _showCurrencyOnPage[static_cast<std::size_t>(_page)] ? 1.0f : 0.0f;
    // Without a real change of page everything is set at once, with no slide.
    if (initial || old == _page) {
        if (moneyGroup != nullptr) moneyGroup->SetAlpha(moneyAlpha);
        for (int i = 0; i < count; ++i) _pages[static_cast<std::size_t>(i)]->gameObject().SetActive(i == _page);
        return;
    }
    // Slide: the old page leaves on one side while the new one comes in from the other.
    const bool forward = _page > old;
    engine::RectTransform* from = _pages[static_cast<std::size_t>(old)];
    engine::RectTransform* to = _pages[static_cast<std::size_t>(_page)];
    from->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    to->gameObject().SetActive(true);
    // Anchors are in page widths. Going forward, the new page starts at 1 to 2 and the old one at
    // 0 to 1. At t = 0.25 they stand at 0.75 to 1.75 and -0.25 to 0.75, so their edges stay
    // joined.
    const float entry = forward ? 1.0f : -1.0f;
    to->SetAnchors({entry, 0.0f}, {entry + 1.0f, 1.0f});
    const IThemeConfig* theme =
        contexts()->config->hasThemeConfig() ? contexts()->config->themeConfig().value : nullptr;
    const float duration = theme != nullptr ? theme->ScreenAnimationDuration() : 0.3f;
    const tween::Ease ease = theme != nullptr ? theme->ScreenAnimationEase() : tween::Ease::OutQuad;
    // Reset may destroy the pages while the slide runs, so its callbacks test references instead
    // of using the raw pointers.
    engine::ObjectRef<engine::RectTransform> fromRef(from), toRef(to);
    _changePageSequence = tween::Tweens::NewSequence();
    _changePageSequence.Append(tween::Tweens::Virtual(0.0f, 1.0f, duration, [fromRef, toRef, entry](float t) {
        if (auto* f = fromRef.get()) SetHorizontalAnchors(*f, -entry * t, 1.0f - entry * t);
        if (auto* n = toRef.get()) SetHorizontalAnchors(*n, entry * (1.0f - t), entry * (1.0f - t) + 1.0f);
    }));
    _changePageSequence.SetEase(ease);
    if (moneyGroup != nullptr) tween::DOFade(*moneyGroup, moneyAlpha, duration);
    engine::ObjectRef<SkinScreenView> self(this);
    const auto finish = [self, fromRef, b] {
        if (auto* f = fromRef.get()) f->gameObject().SetActive(false);
        SkinScreenView* screen = self.get();
        if (screen == nullptr) return;
        if (engine::GameObject* bar = screen->Part("BottomContainer")) bar->SetActive(b != None);
        screen->UpdateContainerSize();
    };
    // Registered for both endings, so a slide that is cut short also hides the old page and
    // settles the bar. Running it twice changes nothing further.
    _changePageSequence.OnComplete(finish);
    _changePageSequence.OnKill(finish);
}

// Lifts the lower edge of the page area by the bar's height, or by 100 when the bar is inactive or
// has no rect. Call it after every change to the bar's activity.
void SkinScreenView::UpdateContainerSize() {
    engine::GameObject* pages = Part("PageContainer");
    engine::GameObject* bottom = Part("BottomContainer");
    auto* rect = Rect(pages);
    if (rect == nullptr) return;
    const float offset =
        bottom != nullptr && bottom->activeSelf() && Rect(bottom) != nullptr ? Rect(bottom)->rect().height : 100.0f;
    rect->SetOffsetMin({rect->offsetMin().x, offset});
}

void SkinScreenView::OnScroll(bool forward) {
    // Swipes do not wrap round: past the first or last page they are ignored.
    const int next = _page + (forward ? 1 : -1);
    if (next >= 0 && next < static_cast<int>(_pages.size())) SetPage(next, false);
}

// --- prices and buttons --------------------------------------------------------------------------------------

void SkinScreenView::ShowCost() {
    // Feeds the stored price through the listener method, so a page change and a price event fill
    // the text the same way. If the type has no price entity, the old text stays.
    if (contexts() == nullptr) return;
    if (GameEntity* cost = contexts()->game->GetEntityWithSkinCost(PageType(_page)))
        OnAnySkinCost(*cost, cost->skinCost().Type, cost->skinCost().Value);
}

void SkinScreenView::OnAnySkinCost(GameEntity&, const std::string& type, int32_t value) {
    // Price events arrive for every skin type; those of other pages are dropped here, and ShowCost
    // fetches them when their page opens.
    if (type != PageType(_page)) return;
    if (engine::GameObject* part = Part("SkinCostText"))
        if (auto* text = part->GetComponent<engine::Text>()) text->SetText(std::to_string(value));
}

// Recomputes both random-unlock buttons from the current state. It has to be called after anything
// that changes the balance, the locked skins or the page.
void SkinScreenView::CheckButtonState() {
    if (contexts() == nullptr || !contexts()->config->hasSkinsConfig()) return;
    const std::string& type = PageType(_page);
    bool lockedMoney = false, lockedRandom = false;
    GameContext& game = *contexts()->game;
    for (const auto& record : contexts()->config->skinsConfig().value->GetSkins()) {
        if (record->Type() != type) continue;
        GameEntity* skin = game.GetEntityWithSkinId(record->Id);
        // A record without an entity does not count as locked, so it cannot keep a button enabled.
        if (skin == nullptr || skin->isSkinUnlocked()) continue;
        lockedMoney = lockedMoney || record->UnlockType == SkinUnlockType::Money;
        lockedRandom = lockedRandom || record->UnlockType == SkinUnlockType::RewardedRandom;
    }
    IBackendWallet* wallet = BackendService::Instance().GetWallet();
    GameEntity* cost = game.GetEntityWithSkinCost(type);
    // A balance equal to the price is enough: 500 coins pay for a price of 500. Without a wallet
    // or a price entity the button stays off.
    const bool affordable = wallet != nullptr && cost != nullptr && wallet->GetBalance(Coins) >= cost->skinCost().Value;
    if (UiButtonBase* money = Button("UnlockRandomMoneyButton")) {
        money->IsInteractable = lockedMoney && affordable;
        money->UpdateState();
    }
    if (UiButtonBase* random = Button("UnlockRandomRewardedButton")) {
        random->IsInteractable = lockedRandom;
        random->UpdateState();
    }
}

void SkinScreenView::AddListeners() {
    // The bar's buttons outlive Reset, so linking again without this guard would add a second set
    // of handlers, and one click would act twice.
    if (_listening) return;
    _listening = true;
    engine::ObjectRef<SkinScreenView> self(this);
    if (UiButtonBase* money = Button("UnlockRandomMoneyButton"))
        money->AddClickListener([self](UiButtonBase&) {
            if (SkinScreenView* screen = self.get()) screen->UnlockRandomSkin(SkinUnlockType::Money);
        });
    if (UiButtonBase* random = Button("UnlockRandomRewardedButton"))
        random->AddClickListener([self](UiButtonBase& button) {
            // The unlock runs from the video's callback, not from the click, and tests the screen
            // again because it may have closed in between.
            AdServiceUiButtonExtension::ShowRewardedVideo(
                button, AdCallParameters("skin", "skin_unlock_rewarded_random"), [self] {
                    if (SkinScreenView* screen = self.get()) screen->UnlockRandomSkin(SkinUnlockType::RewardedRandom);
                });
        });
    if (UiButtonBase* coins = Button("GetMoneyThroughAdsButton"))
        coins->AddClickListener([self](UiButtonBase& button) {
            AdServiceUiButtonExtension::ShowRewardedVideo(button, AdCallParameters("skin", "skin_get_money"), [self] {
                if (SkinScreenView* screen = self.get()) screen->GetMoneyThroughAds();
            });
        });
}

void SkinScreenView::RemoveListeners() {
    if (!_listening) return;
    _listening = false;
    for (const char* name : {"UnlockRandomMoneyButton", "UnlockRandomRewardedButton", "GetMoneyThroughAdsButton"})
        if (UiButtonBase* button = Button(name)) button->RemoveAllClickListeners();
}

void SkinScreenView::GetMoneyThroughAds() {
    Contexts& contexts = *this->contexts();
    const ISkinConfig* settings = contexts.config->hasSkinConfig() ? contexts.config->skinConfig().value : nullptr;
    IBackendWallet* wallet = BackendService::Instance().GetWallet();
    // Both are tested before anything visible happens, so no coins fly without a grant to follow.
    if (settings == nullptr || wallet == nullptr) return;
    // Coins fly from the button to the coin display.
    if (engine::GameObject* button = Part("GetMoneyThroughAdsButton")) {
        const ICurrencyConfig* currency =
            contexts.config->hasCurrencyConfig() ? contexts.config->currencyConfig().value : nullptr;
        const engine::Vector3 at = button->transform().position();
        contexts.game->ReplaceStartFlyingParticles(FlyingParticleTypeCollection::Currency, engine::Vector2(at.x, at.y),
                                                   currency != nullptr ? currency->FlyingMoneyParticles() : 10);
    }
    // The grant precedes the button check and the tracking call, since both read the new balance.
    wallet->AddCurrency(Coins, settings->AdReward());
    CheckButtonState();
    if (Tracking::Instance != nullptr)
        CurrencyTrackingExtension::TrackCurrencyReceived(*Tracking::Instance, "rewarded_ad", settings->AdReward(),
                                                         wallet->GetBalance(Coins), "", "SoftCurrency");
}

void SkinScreenView::SetInteractable(bool interactable) {
    // One canvas group on the screen's root covers every widget, and it is added on first use.
    gameObject().GetOrAddComponent<engine::CanvasGroup>().interactable = interactable;
}

// --- random unlock -------------------------------------------------------------------------------------------

void SkinScreenView::UnlockRandomSkin(SkinUnlockType way) {
    // One unlock at a time: a second call during the animation is ignored, so it can neither
    // replace the winner nor charge again.
    if (_unlockTween.IsActive()) return;
    std::vector<std::string> ids;
    // Candidates come from the cells of the current page, so a skin that got no cell cannot be
    // won.
    for (const auto& [id, cell] : _cells[static_cast<std::size_t>(_page)]) ids.push_back(id);
    const SkinService::Skins skins = SkinService::GetLockedSkins(ids, way);
    if (skins.empty()) {
        // Nothing is left to unlock, so the button that led here is brought up to date.
        CheckButtonState();
        return;
    }
    // No input while the animation runs.
    SetInteractable(false);
    std::vector<std::string> shuffled;
    for (const SkinData* skin : skins) shuffled.push_back(skin->Id);
    // A Fisher-Yates shuffle from the last place down. The drawn index has to stay below i, or the
    // first swap would reach past the end. Without a random service the order is left as it came.
    if (IRandomService* random = RandomService::Game.get())
        for (std::size_t i = shuffled.size(); i > 1; --i)
            std::swap(shuffled[i - 1], shuffled[static_cast<std::size_t>(random->Int(0, static_cast<int32_t>(i)))]);
    // The winner is fixed here, from the list before shuffling. The shuffled order only decides
    // which cells light up on the way.
    const std::string winner = skins[0]->Id;
    const std::string type = skins[0]->Type();
    const auto border = [this](const std::string& id, bool on) {
        if (SkinSelectionBase* cell = Cell(id)) cell->SetUnlockBorderActive(on);
    };
    // Shared, so the last step survives between calls and copies of the callback. Starting at -1
    // makes step 0 count as new.
    auto last = std::make_shared<int>(-1);
    engine::ObjectRef<SkinScreenView> self(this);
    // Running to 10.9 gives the whole steps 0 to 10 and holds the last one for a while. With a
    // single candidate the duration is 0, as there is nothing to choose between.
    _unlockTween = tween::Tweens::Virtual(
        0.0f, 10.9f, skins.size() == 1 ? 0.0f : 3.0f, [self, shuffled, winner, border, last](float t) {
            SkinScreenView* screen = self.get();
            if (screen == nullptr) return;
            const int k = static_cast<int>(t);
            if (k == *last) return;
            *last = k;
            const std::size_t n = shuffled.size();
            // The old border goes off before the new one comes on. With one candidate both are the
            // same cell, and the reverse order would leave it dark. With 4 candidates, step 5
            // clears shuffled[0] and lights shuffled[1].
            if (k > 0) border(shuffled[static_cast<std::size_t>(k - 1) % n], false);
            border(k == 10 ? winner : shuffled[static_cast<std::size_t>(k) % n], true);
        });
    _unlockTween.OnComplete([self, winner, type, way] {
        SkinScreenView* screen = self.get();
        if (screen == nullptr) return;
        // Input is freed before the checks below, so each early return leaves a usable screen.
        screen->SetInteractable(true);
        GameContext& game = *screen->contexts()->game;
        GameEntity* skin = game.GetEntityWithSkinId(winner);
        if (skin == nullptr) return;
        // The coins are taken first: only a successful take unlocks (and selects) the skin.
        if (way == SkinUnlockType::Money) {
            IBackendWallet* wallet = BackendService::Instance().GetWallet();
            // The price is read now rather than at the click, so the amount taken is the one in
            // force when the animation ends.
            GameEntity* cost = game.GetEntityWithSkinCost(type);
            if (wallet == nullptr || cost == nullptr || !wallet->TryTakeCurrency(Coins, cost->skinCost().Value)) {
                screen->CheckButtonState();
                return;
            }
        }
        skin->isSkinUnlocked(true);
        // The flag is set before the cell applies the skin. If the cell is gone, the skin is still
        // unlocked but not selected.
        if (SkinSelectionBase* cell = screen->Cell(winner)) cell->ApplySkin();
        screen->CheckButtonState();
    });
    // Covers an animation stopped early: this callback gives input back but takes no coins and
    // unlocks nothing.
    _unlockTween.OnKill([self] {
        if (SkinScreenView* screen = self.get()) screen->SetInteractable(true);
    });
}

// --- closing -------------------------------------------------------------------------------------------------

void SkinScreenView::OnDestroyed(GameEntity& entity) {
    _unlockTween.Kill(false);
    // A fresh entity carries the request, which TrackSkinSelectedSystem filters for. It is made
    // before the base call, while contexts() is still at hand.
    if (contexts() != nullptr) contexts()->game->CreateEntity()->isSkinChangedTrackRequest(true);
    // Without this the entity would keep a pointer to a closed screen. Clearing the field
    // afterwards prevents a second removal.
    if (_costListener != nullptr && _costListener->hasAnySkinCostListener())
        _costListener->RemoveAnySkinCostListener(this, true);
    _costListener = nullptr;
    RemoveListeners();
    ModalUiScreen::OnDestroyed(entity);
}

void SkinScreenView::OnDestroy() {
    // Both tweens hold callbacks into this screen, so they are stopped before the base class tears
    // it down.
    _unlockTween.Kill(false);
    _changePageSequence.Kill(false);
    ModalUiScreen::OnDestroy();
}

}  // namespace corvane
