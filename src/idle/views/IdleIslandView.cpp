/*
 * Connects an island to its area entities, then builds the sign for the island after it. Areas are
 * matched by position, and their counts are gathered as they link. The sign's prefab comes from
 * the config entry for the next island's unlock type, and its load handle is kept until the next
 * Link or destruction.
 */
#include "idle/views/IdleIslandView.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "idle/IdleService.hpp"
#include "idle/views/IdleAreaView.hpp"
#include "idle/views/IdleIslandUnlockView.hpp"
#include "idle/views/IdleMissingAssets.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/IIdleConfig.hpp"

namespace corvane {

void IdleIslandView::Link(Contexts& contexts, GameEntity& entity) {
    StavoView::Link(contexts, entity);
    GameContext& game = *contexts.game;
    const int32_t index = entity.idleIsland().IslandIndex;
    _linkedAreas = 0;
    _linkedStructures = 0;
    for (std::size_t i = 0; i < _areas.size(); ++i) {
        IdleAreaView* view = _areas[i].Get(gameObject());
        GameEntity* area = game.GetEntityWithIdleArea(index, static_cast<int32_t>(i));
        // The position in the list is the area index, so reordering _areas links views to other
        // areas. A gap on either side skips that area only.
        if (view == nullptr || area == nullptr) continue;
        view->Link(contexts, *area);
        ++_linkedAreas;
        // Read after the area's Link, which is what links its structures.
        _linkedStructures += view->linkedStructures();
    }
    // A repeated Link replaces the old sign: the instance goes first, then the handle its prefab
    // was loaded through.
    if (IdleIslandUnlockView* previous = _unlockView.get()) engine::Object::Destroy(&previous->gameObject());
    _unlockView = nullptr;
    if (_signHandle.IsValid()) _signHandle.Release();
    GameEntity* next = game.GetEntityWithIdleIsland(index + 1);
    const IdleIslandUnlockType type =
        next != nullptr ? next->idleIslandConfig().Value.UnlockType : IdleIslandUnlockType::ComingSoon;
    const IIdleConfig* config = IdleService::Config();
    if (config == nullptr) return;
    const engine::AssetReference* sign = nullptr;
    for (const IdleIslandUnlockViewConfig& candidate : config->IslandUnlockViews())
        if (candidate.Type == type) {
            // The first entry of a type wins; later duplicates are ignored.
            sign = &candidate.View;
            break;
        }
    if (sign == nullptr) {
        IdleMissingAssets::Report("unlock sign of type", std::to_string(static_cast<int>(type)));
        return;
    }
    engine::GameObject* prefab = Assets::LoadAssetReference<engine::GameObject>(*sign, _signHandle);
    if (prefab == nullptr) {
        IdleMissingAssets::Report("unlock sign", sign->RuntimeKey());
        return;
    }
    engine::Transform* parent = _signParent.Get(gameObject());
    engine::GameObject* instance = engine::GameObject::Instantiate(*prefab, parent != nullptr ? parent : &transform());
    _unlockView = instance->GetComponent<IdleIslandUnlockView>();
    if (next != nullptr && _unlockView.get() != nullptr) _unlockView->Link(contexts, *next);
}

void IdleIslandView::OnDestroy() {
    Unlink();
    if (_signHandle.IsValid()) _signHandle.Release();
    StavoView::OnDestroy();
}

}  // namespace corvane
