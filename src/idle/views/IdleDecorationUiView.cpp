/*
 * Lets the player advance a decoration by watching videos and keeps its card up to date. While
 * linked, the card listens to its entity; a tap starts a video under the decoration's island, area
 * and index. A watched video adds one to the count kept on the entity, not on the card.
 */
#include "idle/views/IdleDecorationUiView.hpp"

#include "idle/views/IdleCatalogLookup.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

void IdleDecorationUiView::Link(Contexts& contexts, GameEntity& entity) {
    IdleVideoStructureUiView::Link(contexts, entity);
    entity.AddIdleStructureAdsWatchedListener(static_cast<IIdleStructureAdsWatchedListener*>(this));
    entity.AddIdleAdCostsListener(static_cast<IIdleAdCostsListener*>(this));
    // OnDestroy removes the listeners only when this is set, so a card that was never linked skips
    // that step.
    _listening = true;
    UpdateAffordable();
}

void IdleDecorationUiView::UpdateLevel() {
    GameEntity* e = LinkedEntity();
    if (e == nullptr) return;
    const auto& key = e->idleDecoration();
    const auto* record = IdleCatalogLookup::Decoration(key.IslandIndex, key.AreaIndex, key.DecorationIndex);
    ShowLevelIcon(record != nullptr ? &record->DecorationThumbnailLevelRefs : nullptr);
}

void IdleDecorationUiView::SetDecorationProgress(int32_t progress, int32_t goal) {
    if (UiLabel* level = _level.Get(gameObject())) level->Text(Progress(progress, goal));
    // A goal of 0 or less fills the bar instead of dividing by zero; 3 of 4 fills it to 0.75.
    if (engine::Image* bar = _levelProgress.Get(gameObject()))
        bar->SetFillAmount(goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 1.0f);
}

void IdleDecorationUiView::OnBuy() {
    GameEntity* e = LinkedEntity();
    if (e == nullptr) return;
    const auto& key = e->idleDecoration();
    PlayVideo("idle_decoration", key.IslandIndex, key.AreaIndex, key.DecorationIndex, OnVideoWatched);
}

void IdleDecorationUiView::OnVideoWatched(GameEntity& decoration) {
    // An entity without the component counts as 0, so the first video stores 1.
    const int32_t watched = decoration.hasIdleStructureAdsWatched() ? decoration.idleStructureAdsWatched().Value : 0;
    decoration.ReplaceIdleStructureAdsWatched(watched + 1);
}

void IdleDecorationUiView::OnDestroy() {
    if (_listening) {
        _listening = false;
        if (GameEntity* e = LinkedEntity()) {
            if (e->hasIdleStructureAdsWatchedListener())
                e->RemoveIdleStructureAdsWatchedListener(static_cast<IIdleStructureAdsWatchedListener*>(this), true);
            if (e->hasIdleAdCostsListener())
                e->RemoveIdleAdCostsListener(static_cast<IIdleAdCostsListener*>(this), true);
        }
    }
    IdleVideoStructureUiView::OnDestroy();
}

}  // namespace corvane
