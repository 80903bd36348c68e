/*
 * Runs the build sheet: it listens for the selected idle area, fills the list with cards for that
 * area and slides the panel in and out. Awake connects the tabs, and Link subscribes to the entity
 * and puts the panel in its hidden position. A selection then runs Rebuild, ShowArea and Slide in
 * that order, while a deselection only slides the panel away and leaves the cards in place until
 * the next Rebuild or Cleanup. Card templates are loaded on first use and their handles kept until
 * OnDestroy, so later rebuilds reuse them.
 */
#include "idle/views/IdleBuildUiView.hpp"

#include "engine/ui/VerticalLayoutGroup.hpp"

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "idle/views/IdleBuildUiHeaderView.hpp"
#include "idle/views/IdleHollowUiView.hpp"
#include "idle/views/IdleMissingAssets.hpp"
#include "idle/views/IdleStructureUiView.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/Assets.hpp"
#include "tween/Tweens.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

namespace {

// Gives 0 when there is no next level config, so such a structure sorts ahead of those whose next
// level gives experience.
int32_t NextExperience(GameEntity& structure) {
    return structure.hasIdleStructureNextConfig() && structure.idleStructureNextConfig().Value
               ? structure.idleStructureNextConfig().Value->Experience
               : 0;
}

}  // namespace

// Copies only the widget references. Cards, tween, tab clicks, load handles and the listened
// entity start out empty, so a clone never releases or unsubscribes what belongs to its source. A
// new widget field has to be added here or clones will lack it.
IdleBuildUiView::IdleBuildUiView(const IdleBuildUiView& other)
    : Cloneable(other),
      _rectTransform(other._rectTransform),
      _areaHeaderText(other._areaHeaderText),
      _areaItemsScrollRect(other._areaItemsScrollRect),
      _decorationItemsScrollView(other._decorationItemsScrollView),
      _areaItemsParent(other._areaItemsParent),
      _areaHeader(other._areaHeader),
      _decorationHeader(other._decorationHeader) {}

void IdleBuildUiView::Awake() {
    auto listen = [this](const WidgetRef<IdleBuildUiHeaderView>& header, Tab& tab, void (IdleBuildUiView::*action)()) {
        // The header is looked up from the sheet, but the button from the header's own object,
        // since the reference belongs to the header. If either is missing the button stays null,
        // and OnDestroy skips that tab.
        IdleBuildUiHeaderView* view = header.Get(gameObject());
        tab.button = view != nullptr ? view->Button.Get(view->gameObject()) : nullptr;
        if (tab.button != nullptr)
            tab.click = tab.button->AddClickListener([this, action](UiButtonBase&) { (this->*action)(); });
    };
    listen(_areaHeader, _areaTab, &IdleBuildUiView::ShowArea);
    listen(_decorationHeader, _decorationTab, &IdleBuildUiView::ShowDecorations);
}

void IdleBuildUiView::Link(Contexts& contexts, GameEntity& entity) {
    ModalStavoView::Link(contexts, entity);
    AddressableAssetsCatalogCollection* catalogs = Assets::CatalogCollection();
    // Without a catalogue this stays null, and Rebuild then stops after clearing the old cards.
    _idle = catalogs != nullptr ? &catalogs->Idle : nullptr;
    // Linking the same entity again must not subscribe twice; linking another one first
    // unsubscribes from the old.
    if (_listened.Get() != &entity) {
        RemoveListeners();
        entity.AddAnyIdleAreaSelectedListener(static_cast<IAnyIdleAreaSelectedListener*>(this));
        entity.AddAnyIdleAreaSelectedRemovedListener(static_cast<IAnyIdleAreaSelectedRemovedListener*>(this));
        _listened = ecs::EntityHandle<GameEntity>(&entity);
    }
    // A zero duration sets the hidden position at once, with no slide on the first appearance.
    Slide(false, 0.0f);
}

// The cards are replaced before the slide starts, so the panel never comes in with those of the
// previous area. Selecting another area while the sheet is open takes the same path and returns to
// the area tab.
void IdleBuildUiView::OnAnyIdleAreaSelected(GameEntity&, int32_t islandIndex, int32_t areaIndex) {
    Rebuild(islandIndex, areaIndex);
    ShowArea();
    Slide(true, SlideSeconds);
}

void IdleBuildUiView::OnAnyIdleAreaSelectedRemoved(GameEntity&) { Slide(false, SlideSeconds); }

// Moves the panel by its pivot and leaves its anchored position alone. The running tween is killed
// first, since two of them would fight over the same pivot.
void IdleBuildUiView::Slide(bool show, float duration) {
    _showHideTween.Kill();
    _shown = show;
    engine::RectTransform* panel = _rectTransform.Get(gameObject());
    if (panel == nullptr) return;
    const float target = show ? 0.0f : HiddenPivotY;
    if (duration <= 0.0f) {
        panel->SetPivot({panel->pivot().x, target});
        return;
    }
    // The tween can outlive the panel, so its callbacks hold a checked reference instead of the
    // raw pointer. The start value is read from the panel, so a slide reversed halfway goes on
    // from where the panel stands.
    engine::ObjectRef<engine::RectTransform> rect(panel);
    _showHideTween = tween::Tweens::To([rect] { return rect.get() != nullptr ? rect->pivot().y : 0.0f; },
                                       [rect](float y) {
                                           if (engine::RectTransform* r = rect.get()) r->SetPivot({r->pivot().x, y});
                                       },
                                       target, duration)
                         .SetLink(this);
}

void IdleBuildUiView::ShowArea() {
    if (engine::ScrollRect* list = _areaItemsScrollRect.Get(gameObject())) list->gameObject().SetActive(true);
    if (engine::ScrollRect* other = _decorationItemsScrollView.Get(gameObject())) other->gameObject().SetActive(false);
}

void IdleBuildUiView::ShowDecorations() {
    if (engine::ScrollRect* list = _areaItemsScrollRect.Get(gameObject())) list->gameObject().SetActive(false);
    if (engine::ScrollRect* other = _decorationItemsScrollView.Get(gameObject())) other->gameObject().SetActive(true);
}

// Each template has its own handle, passed in by the caller: once valid it serves every later call
// without another load. A null result is reported here and then ignored by AddCard, so a missing
// template costs only its card.
engine::GameObject* IdleBuildUiView::Template(const engine::AssetReference& reference,
                                              engine::AsyncOperationHandle<engine::GameObject*>& handle) {
    if (handle.IsValid()) return handle.WaitForCompletion();
    engine::GameObject* prefab = Assets::LoadAssetReference<engine::GameObject>(reference, handle);
    ++_templateLoads;
    if (prefab == nullptr) IdleMissingAssets::Report("card template", reference.RuntimeKey());
    return prefab;
}

// Cards appear in the order of these calls. The new card is not linked yet; the caller does that.
// One without a StavoView is destroyed again, and null is returned.
StavoView* IdleBuildUiView::AddCard(engine::GameObject* prefab) {
    engine::RectTransform* parent = _areaItemsParent.Get(gameObject());
    if (prefab == nullptr || parent == nullptr) return nullptr;
    engine::GameObject* card = engine::GameObject::Instantiate(*prefab, parent);
    auto* view = card->GetComponent<StavoView>();
    if (view == nullptr) {
        engine::Object::Destroy(card);
        return nullptr;
    }
    _views.push_back(view);
    return view;
}

// Immediate removal also matters to Rebuild, which measures the layout's preferred height in the
// same call: old cards still waiting to be destroyed would be counted in it.
void IdleBuildUiView::ClearCards() {
    // At once: a card must not hear of its structure once it is off the list.
    for (StavoView* card : _views)
        if (card != nullptr) engine::Object::DestroyImmediate(&card->gameObject());
    _views.clear();
}

// The template handles are kept here, so a view that is linked again need not load them anew. The
// killed tween may leave the panel halfway, but the next Link hides it.
void IdleBuildUiView::Cleanup(bool isPooled) {
    ClearCards();
    _showHideTween.Kill();
    RemoveListeners();
    ModalStavoView::Cleanup(isPooled);
}

// Called from Link, Cleanup and OnDestroy. The handle is emptied before anything else, so a
// repeated call finds no entity and does nothing.
void IdleBuildUiView::RemoveListeners() {
    GameEntity* e = _listened.Get();
    _listened = ecs::EntityHandle<GameEntity>();
    if (e == nullptr) return;
    if (e->hasAnyIdleAreaSelectedListener())
        e->RemoveAnyIdleAreaSelectedListener(static_cast<IAnyIdleAreaSelectedListener*>(this), true);
    if (e->hasAnyIdleAreaSelectedRemovedListener())
        e->RemoveAnyIdleAreaSelectedRemovedListener(static_cast<IAnyIdleAreaSelectedRemovedListener*>(this), true);
}

void IdleBuildUiView::Rebuild(int32_t island, int32_t area) {
    ClearCards();
    if (_contexts == nullptr || _idle == nullptr) return;
    if (UiLabel* header = _areaHeaderText.Get(gameObject())) {
        // Area 3 gives "IdleArea3"; the island is not part of the key. Without localization the
        // key itself is shown.
        const std::string key = "IdleArea" + std::to_string(area);
        AppContext& app = *_contexts->app;
        header->Text(app.hasLocalization() && app.localization().value ? app.localization().value->Item(key) : key);
    }
    GameContext& game = *_contexts->game;
    // The buildings in building-index order.
    _candidates.assign(game.GetEntitiesWithIdleBuilding(island, area).begin(),
                       game.GetEntitiesWithIdleBuilding(island, area).end());
    std::sort(_candidates.begin(), _candidates.end(), [](GameEntity* a, GameEntity* b) {
        return a->idleBuilding().BuildingIndex < b->idleBuilding().BuildingIndex;
    });
    for (GameEntity* building : _candidates) {
        // A building without a max level counts as single-level, as does one whose max level is 1.
        const bool multi = building->hasIdleStructureMaxLevel() && building->idleStructureMaxLevel().Value > 1;
        engine::GameObject* prefab =
            multi ? Template(_idle->IdleBuildingUiRef, _buildingUiOperationHandle)
                  : Template(_idle->IdleBuildingSingleLevelUiRef, _buildingSingleLevelUiOperationHandle);
        if (StavoView* card = AddCard(prefab)) card->Link(*_contexts, *building);
    }
    // Decorations, then island upgrades, each in index order: the progress over all of them, and the one
    // not bought out whose next level gives the least experience (the first of equals).
    _candidates.clear();
    std::vector<GameEntity*> decorations(game.GetEntitiesWithIdleDecoration(island, area).begin(),
                                         game.GetEntitiesWithIdleDecoration(island, area).end());
    std::sort(decorations.begin(), decorations.end(), [](GameEntity* a, GameEntity* b) {
        return a->idleDecoration().DecorationIndex < b->idleDecoration().DecorationIndex;
    });
    std::vector<GameEntity*> upgrades(game.GetEntitiesWithIdleIslandUpgrade(island, area).begin(),
                                      game.GetEntitiesWithIdleIslandUpgrade(island, area).end());
    std::sort(upgrades.begin(), upgrades.end(), [](GameEntity* a, GameEntity* b) {
        return a->idleIslandUpgrade().IslandUpgradeIndex < b->idleIslandUpgrade().IslandUpgradeIndex;
    });
    // Maxed structures count towards both sums but are not offered for purchase. Levels 1 of 3, 3
    // of 3 and 0 of 2 give a progress of 4 out of 8 and two candidates.
    int32_t progress = 0, goal = 0;
    for (auto* list : {&decorations, &upgrades})
        for (GameEntity* s : *list) {
            progress += s->hasIdleStructureLevel() ? s->idleStructureLevel().Value : 0;
            goal += s->hasIdleStructureMaxLevel() ? s->idleStructureMaxLevel().Value : 0;
            if (!s->isIdleStructureMaxed()) _candidates.push_back(s);
        }
    // The sort must be stable to keep decorations ahead of upgrades on a tie: with decorations at
    // 20 and 10 and an upgrade at 10, the second decoration comes first.
    std::stable_sort(_candidates.begin(), _candidates.end(),
                     [](GameEntity* a, GameEntity* b) { return NextExperience(*a) < NextExperience(*b); });
    // Only the first candidate gets a card. There is none when everything is maxed or the area has
    // no decorations or upgrades, and then the bonus card takes its place.
    if (!_candidates.empty()) {
        GameEntity* next = _candidates.front();
        engine::GameObject* prefab = next->hasIdleIslandUpgrade()
                                         ? Template(_idle->IdleIslandUiRef, _islandUpgradeUpgradeOperationHandle)
                                         : Template(_idle->IdleDecorationUiRef, _decorationUiOperationHandle);
        if (StavoView* card = AddCard(prefab)) {
            card->Link(*_contexts, *next);
            if (auto* structure = dynamic_cast<IdleStructureUiView*>(card))
                structure->SetDecorationProgress(progress, goal);
        }
    } else if (StavoView* card = AddCard(Template(_idle->IdleHollowUiRef, _hollowOperationHandle))) {
        // The bonus the income gets: every decoration and island-upgrade level of the island counts.
        int32_t levels = 0;
        // The lookups above cover a single area, so the island's total needs a pass over every
        // structure that has a level. Those that are neither decoration nor island upgrade are
        // passed over.
        for (GameEntity* s : game.GetGroup(GameMatcher::IdleStructureLevel()).GetEntities())
            if ((s->hasIdleDecoration() && s->idleDecoration().IslandIndex == island) ||
                (s->hasIdleIslandUpgrade() && s->idleIslandUpgrade().IslandIndex == island))
                levels += s->idleStructureLevel().Value;
        if (auto* hollow = dynamic_cast<IdleHollowUiView*>(card)) hollow->SetBonusAmount(levels);
    }
    // The list's content is as tall as its cards, so that it scrolls over all of them.
    if (engine::RectTransform* parent = _areaItemsParent.Get(gameObject()))
        if (auto* layout = parent->gameObject().GetComponent<engine::VerticalLayoutGroup>())
            parent->SetSizeDelta({parent->sizeDelta().x, layout->preferredHeight()});
    for (engine::ScrollRect* list :
         {_areaItemsScrollRect.Get(gameObject()), _decorationItemsScrollView.Get(gameObject())})
        if (list != nullptr) list->SetNormalizedPosition({0.0f, 0.0f});
}

void IdleBuildUiView::OnDestroy() {
    _showHideTween.Kill();
    for (Tab* tab : {&_areaTab, &_decorationTab})
        if (tab->button != nullptr && tab->click) tab->button->RemoveClickListener(tab->click);
    RemoveListeners();
    // Only templates that were actually requested have a valid handle; the others are skipped.
    for (auto* handle : {&_buildingUiOperationHandle, &_buildingSingleLevelUiOperationHandle,
                         &_decorationUiOperationHandle, &_islandUpgradeUpgradeOperationHandle, &_hollowOperationHandle})
        if (handle->IsValid()) handle->Release();
    ModalStavoView::OnDestroy();
}

}  // namespace corvane
