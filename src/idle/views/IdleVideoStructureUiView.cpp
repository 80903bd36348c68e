/*
 * Adds the unlockable state and the rewarded video to the structure card. Link adds two listeners
 * to those of the base class, and both lead to UpdateAffordable, which reads the entity afresh.
 * PlayVideo hands the reward to a callback that depends on the entity, not on the card.
 */
#include "idle/views/IdleVideoStructureUiView.hpp"

#include <algorithm>

#include "ecs/EntityHandle.hpp"
#include "engine/GameObject.hpp"
#include "idle/IdleService.hpp"
#include "model/game/GameEntity.hpp"
#include "services/ads/AdService.hpp"

namespace corvane {

void IdleVideoStructureUiView::Link(Contexts& contexts, GameEntity& entity) {
    IdleStructureUiView::Link(contexts, entity);
    entity.AddIdleStructureUnlockableListener(static_cast<IIdleStructureUnlockableListener*>(this));
    entity.AddIdleStructureUnlockableRemovedListener(static_cast<IIdleStructureUnlockableRemovedListener*>(this));
    _listening = true;
}

void IdleVideoStructureUiView::UpdateAffordable() {
    GameEntity* e = LinkedEntity();
    if (e == nullptr) return;
    const bool available = e->isIdleStructureUnlockable() && e->isIdleStructureUpgradable();
    SetBuyButtonActive(available);
    // The lock is the exact opposite of the button, so one of the two states holds after each
    // update.
    SetActive(gameObject(), _lock, !available);
}

void IdleVideoStructureUiView::ShowLevelIcon(const std::vector<engine::AssetReference>* thumbnails) {
    // At level 2 of 5 this gives min(3, 5) - 1 = 2, the third thumbnail; at level 5 it stays at 4.
    // A maximum of 0 gives -1, which the next line raises to 0. The 64-bit sum cannot overflow.
    const int64_t index = std::min<int64_t>(static_cast<int64_t>(Level()) + 1, MaxLevel()) - 1;
    ShowIcon(thumbnails, std::max<int64_t>(index, 0), true, {_icon.Get(gameObject())});
}

void IdleVideoStructureUiView::PlayVideo(const char* location, int32_t island, int32_t area, int32_t index,
                                         std::function<void(GameEntity&)> rewarded) {
    GameEntity* e = LinkedEntity();
    if (e == nullptr) return;
    // A handle replaces the raw pointer because the entity may be destroyed while the video plays;
    // Get then returns null and no reward is given.
    ecs::EntityHandle<GameEntity> structure(e);
    AdService::Instance().ShowRewardedVideo(
        AdCallParameters("idle", location, IdleService::Format("{0}_{1}_{2}", island, area, index)),
        [structure, rewarded = std::move(rewarded)](bool earned) {
            if (!earned) return;
            if (GameEntity* target = structure.Get()) rewarded(*target);
        });
}

void IdleVideoStructureUiView::OnDestroy() {
    // These listeners come off before the base class's own teardown, while the linked entity can
    // still be asked for.
    if (_listening) {
        _listening = false;
        if (GameEntity* e = LinkedEntity()) {
            if (e->hasIdleStructureUnlockableListener())
                e->RemoveIdleStructureUnlockableListener(static_cast<IIdleStructureUnlockableListener*>(this), true);
            if (e->hasIdleStructureUnlockableRemovedListener())
                e->RemoveIdleStructureUnlockableRemovedListener(
                    static_cast<IIdleStructureUnlockableRemovedListener*>(this), true);
        }
    }
    IdleStructureUiView::OnDestroy();
}

}  // namespace corvane
