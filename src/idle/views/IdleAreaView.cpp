/*
 * Ties one idle area's views to their entities and turns entity, wallet and pointer events into
 * what the player sees. Link registers the listeners, links the child views by index, then sets
 * the bubble's height and the marker once, since events cover later changes only. After that,
 * structure flags and coin changes lead to UpdateActionRequired, and a new building configuration
 * leads to UpdateWorldUiPosition through a delayed call. Tap changes the selection in the game
 * context. OnDestroy takes back the listeners, the coin subscription and the tweens.
 */
#include "idle/views/IdleAreaView.hpp"

#include <algorithm>
#include <limits>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world/Renderer.hpp"
#include "idle/IdleService.hpp"
#include "idle/views/IdleAreaWorldUiView.hpp"
#include "idle/views/IdleBuildingView.hpp"
#include "idle/views/IdleDecorationView.hpp"
#include "idle/views/IdleIslandUpgradeView.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

// Of this class's own members only the widget references are copied. The tweens, the link state
// and the coin subscription, which cannot be copied, start at their defaults, so a clone must be
// linked itself.
IdleAreaView::IdleAreaView(const IdleAreaView& other)
    : Cloneable(other),
      _worldUiView(other._worldUiView),
      _buildings(other._buildings),
      _decorations(other._decorations),
      _islandUpgrades(other._islandUpgrades),
      _animations(other._animations) {}

void IdleAreaView::Link(Contexts& contexts, GameEntity& entity) {
    StavoView::Link(contexts, entity);
    _linked = true;
    entity.AddAnyIdleStructureUpgradableListener(static_cast<IAnyIdleStructureUpgradableListener*>(this));
    entity.AddAnyIdleStructureUpgradableRemovedListener(static_cast<IAnyIdleStructureUpgradableRemovedListener*>(this));
    entity.AddAnyIdleStructureUnlockableListener(static_cast<IAnyIdleStructureUnlockableListener*>(this));
    entity.AddAnyIdleStructureUnlockableRemovedListener(static_cast<IAnyIdleStructureUnlockableRemovedListener*>(this));
    entity.ReplacePosition3(transform().position());
    if (IdleAreaWorldUiView* bubble = _worldUiView.Get(gameObject())) bubble->Link(contexts, entity);
    GameContext& game = *contexts.game;
    const int32_t island = entity.idleArea().IslandIndex;
    const int32_t area = entity.idleArea().AreaIndex;
    // Counted afresh, so linking again does not add to an old total.
    _linkedStructures = 0;
    // The position in the list is the building's index in the entity lookup, so reordering the
    // list changes which entity a view shows. A slot without a view or an entity is skipped
    // without shifting the rest: with slot 1 empty, slot 2 still looks up building 2.
    for (std::size_t i = 0; i < _buildings.size(); ++i) {
        IdleBuildingView* view = _buildings[i].Get(gameObject());
        GameEntity* building = game.GetEntityWithIdleBuilding(island, area, static_cast<int32_t>(i));
        if (view == nullptr || building == nullptr) continue;
        view->Link(contexts, *building);
        // Only buildings report configuration changes here, as only they count for the bubble's
        // height.
        building->AddIdleStructureConfigListener(static_cast<IIdleStructureConfigListener*>(this));
        ++_linkedStructures;
    }
    for (std::size_t i = 0; i < _islandUpgrades.size(); ++i) {
        IdleIslandUpgradeView* view = _islandUpgrades[i].Get(gameObject());
        GameEntity* upgrade = game.GetEntityWithIdleIslandUpgrade(island, area, static_cast<int32_t>(i));
        if (view == nullptr || upgrade == nullptr) continue;
        view->Link(contexts, *upgrade);
        ++_linkedStructures;
    }
    for (std::size_t i = 0; i < _decorations.size(); ++i) {
        IdleDecorationView* view = _decorations[i].Get(gameObject());
        GameEntity* decoration = game.GetEntityWithIdleDecoration(island, area, static_cast<int32_t>(i));
        if (view == nullptr || decoration == nullptr) continue;
        view->Link(contexts, *decoration);
        ++_linkedStructures;
    }
    // Comes after the building loop because it measures the models those views hold by then.
    UpdateWorldUiPosition(0.0f);
    UpdateActionRequired();
    // Whether a building is affordable can change with the balance alone, without any structure
    // flag changing. The captured pointer stays valid because OnDestroy resets the subscription.
    _coins.Subscribe([this] { UpdateActionRequired(); });
}

void IdleAreaView::OnPointerClick(engine::PointerEventData&) { Tap(); }

void IdleAreaView::Tap() {
    GameEntity* area = LinkedEntity();
    if (area == nullptr || _contexts == nullptr) return;
    GameContext& game = *_contexts->game;
    const int32_t island = area->idleArea().IslandIndex;
    const int32_t index = area->idleArea().AreaIndex;
    // An area is identified by both indices: with area 2 of island 0 selected, a tap on area 2 of
    // island 1 moves the selection instead of clearing it.
    if (game.hasIdleAreaSelected() && game.idleAreaSelected().IslandIndex == island &&
        game.idleAreaSelected().AreaIndex == index) {
        game.RemoveIdleAreaSelected();
        // A camera target left behind would keep the collect bubbles hidden, as they show only
        // while none is set.
        if (game.hasIdleCameraTargetPosition()) game.RemoveIdleCameraTargetPosition();
        return;
    }
    game.ReplaceIdleAreaSelected(island, index);
}

void IdleAreaView::OnIdleStructureConfig(GameEntity&, const std::shared_ptr<IdleStructureConfig>&) {
    // The new model stands once this frame's changes are through: place the bubble then.
    _delayedPlacement.Kill();
    // With the earlier call killed, several configuration changes in one frame end in a single
    // placement.
    _delayedPlacement =
        tween::Tweens::DelayedCall(0.0f, [this] { UpdateWorldUiPosition(BubbleMoveSeconds); }).SetLink(this);
}

void IdleAreaView::OnAnyIdleStructureUpgradable(GameEntity&) { UpdateActionRequired(); }
void IdleAreaView::OnAnyIdleStructureUpgradableRemoved(GameEntity&) { UpdateActionRequired(); }
void IdleAreaView::OnAnyIdleStructureUnlockable(GameEntity&) { UpdateActionRequired(); }
void IdleAreaView::OnAnyIdleStructureUnlockableRemoved(GameEntity&) { UpdateActionRequired(); }

// A building counts when it is upgradable, unlockable and affordable at once, and one such
// building is enough. Without a linked area the last result stands.
void IdleAreaView::UpdateActionRequired() {
    GameEntity* area = LinkedEntity();
    if (area == nullptr || _contexts == nullptr) return;
    bool required = false;
    for (GameEntity* building :
         _contexts->game->GetEntitiesWithIdleBuilding(area->idleArea().IslandIndex, area->idleArea().AreaIndex))
        if (building->isIdleStructureUpgradable() && building->isIdleStructureUnlockable() &&
            IdleService::IsIdleStructureAffordable(*building)) {
            required = true;
            break;
        }
    _actionRequired = required;
    for (const WidgetRef<UiAnimation>& ref : _animations)
        if (UiAnimation* animation = ref.Get(gameObject())) animation->Toggle(required);
}

// Finds the highest renderer top of all buildings and puts the bubble BubbleLift above it: tops of
// 1.5 and 2.5 give a height of 3.5. The starting 0 acts as a floor, so with no model at all the
// bubble goes to 1. A duration of zero or less sets the height directly, a longer one tweens it.
void IdleAreaView::UpdateWorldUiPosition(float duration) {
    float top = 0.0f;
    for (const WidgetRef<IdleBuildingView>& ref : _buildings) {
        IdleBuildingView* building = ref.Get(gameObject());
        engine::GameObject* model = building != nullptr ? building->Visuals() : nullptr;
        if (model == nullptr) continue;
        // Measured at full size and shown, whatever the squash or the show is doing to it now.
        const bool active = model->activeSelf();
        model->SetActive(true);
        const engine::Vector3 scale = model->transform().localScale();
        model->transform().SetLocalScale(engine::Vector3::one());
        for (engine::Renderer* renderer : building->gameObject().GetComponentsInChildren<engine::Renderer>())
            top = std::max(top, renderer->bounds().max().y);
        model->transform().SetLocalScale(scale);
        model->SetActive(active);
    }
    IdleAreaWorldUiView* bubble = _worldUiView.Get(gameObject());
    if (bubble == nullptr) return;
    // A move still running would go on writing the height after a direct placement.
    _bubbleMove.Kill();
    if (duration <= 0.0f) {
        engine::Vector3 at = bubble->transform().localPosition();
        at.y = top + BubbleLift;
        bubble->transform().SetLocalPosition(at);
        return;
    }
    _bubbleMove = tween::DOLocalMoveY(bubble->transform(), top + BubbleLift, duration).SetLink(this);
}

// Takes back what Link registered on the area and its buildings. The area is fetched before
// Unlink, while the view still has it, and the local pointer then serves the removals.
void IdleAreaView::RemoveListeners() {
    _linked = false;
    GameEntity* area = LinkedEntity();
    Unlink();
    if (area == nullptr) return;
    if (area->hasAnyIdleStructureUpgradableListener())
        area->RemoveAnyIdleStructureUpgradableListener(static_cast<IAnyIdleStructureUpgradableListener*>(this), true);
    if (area->hasAnyIdleStructureUpgradableRemovedListener())
        area->RemoveAnyIdleStructureUpgradableRemovedListener(
            static_cast<IAnyIdleStructureUpgradableRemovedListener*>(this), true);
    if (area->hasAnyIdleStructureUnlockableListener())
        area->RemoveAnyIdleStructureUnlockableListener(static_cast<IAnyIdleStructureUnlockableListener*>(this), true);
    if (area->hasAnyIdleStructureUnlockableRemovedListener())
        area->RemoveAnyIdleStructureUnlockableRemovedListener(
            static_cast<IAnyIdleStructureUnlockableRemovedListener*>(this), true);
    if (_contexts == nullptr) return;
    // Link kept no pointers to the buildings, so they are looked up again by index, and one that
    // no longer exists is skipped.
    for (std::size_t i = 0; i < _buildings.size(); ++i) {
        GameEntity* building = _contexts->game->GetEntityWithIdleBuilding(
            area->idleArea().IslandIndex, area->idleArea().AreaIndex, static_cast<int32_t>(i));
        if (building != nullptr && building->hasIdleStructureConfigListener())
            building->RemoveIdleStructureConfigListener(static_cast<IIdleStructureConfigListener*>(this), true);
    }
}

void IdleAreaView::OnDestroy() {
    if (_linked) RemoveListeners();
    _coins.Reset();
    _bubbleMove.Kill();
    _delayedPlacement.Kill();
    StavoView::OnDestroy();
}

}  // namespace corvane
