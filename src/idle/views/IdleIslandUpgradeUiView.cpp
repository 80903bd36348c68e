/*
 * Turns a tap on an upgrade card into a purchase paid for by a video. OnBuy passes the upgrade's
 * island, area and upgrade indexes to PlayVideo with a static callback, and the callback asks the
 * entity for the next level. The same three indexes find the catalogue record that supplies the
 * level icon. Link adds the level costs listener, and OnDestroy takes it off before the base
 * teardown.
 */
#include "idle/views/IdleIslandUpgradeUiView.hpp"

#include "idle/views/IdleCatalogLookup.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

void IdleIslandUpgradeUiView::Link(Contexts& contexts, GameEntity& entity) {
    IdleVideoStructureUiView::Link(contexts, entity);
    entity.AddIdleLevelCostsListener(static_cast<IIdleLevelCostsListener*>(this));
    _listening = true;
    UpdateAffordable();
}

void IdleIslandUpgradeUiView::UpdateLevel() {
    IdleVideoStructureUiView::UpdateLevel();
    GameEntity* e = LinkedEntity();
    if (e == nullptr) return;
    const auto& key = e->idleIslandUpgrade();
    const auto* record = IdleCatalogLookup::IslandUpgrade(key.IslandIndex, key.AreaIndex, key.IslandUpgradeIndex);
    // With no catalogue record the icon call still runs, with a null list.
    ShowLevelIcon(record != nullptr ? &record->IslandUpgradeThumbnailLevelRefs : nullptr);
}

void IdleIslandUpgradeUiView::SetDecorationProgress(int32_t progress, int32_t goal) {
    if (UiLabel* label = _levelCostProgress.Get(gameObject())) label->Text(Progress(progress, goal));
    // The cast keeps the fraction: 3 of 4 fills 0.75. A goal of 0 or less would divide badly, so
    // it counts as full.
    if (engine::Image* bar = _levelCostProgressImage.Get(gameObject()))
        bar->SetFillAmount(goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 1.0f);
}

void IdleIslandUpgradeUiView::OnBuy() {
    GameEntity* e = LinkedEntity();
    if (e == nullptr) return;
    const auto& key = e->idleIslandUpgrade();
    PlayVideo("idle_island", key.IslandIndex, key.AreaIndex, key.IslandUpgradeIndex, OnVideoWatched);
}

void IdleIslandUpgradeUiView::OnVideoWatched(GameEntity& upgrade) {
    // Bought out meanwhile (or locked again): the video asks for nothing.
    if (upgrade.isIdleStructureUpgradable()) upgrade.doIdleBuyStructureUpgrade(true);
}

void IdleIslandUpgradeUiView::OnDestroy() {
    if (_listening) {
        _listening = false;
        if (GameEntity* e = LinkedEntity(); e != nullptr && e->hasIdleLevelCostsListener())
            e->RemoveIdleLevelCostsListener(static_cast<IIdleLevelCostsListener*>(this), true);
    }
    IdleVideoStructureUiView::OnDestroy();
}

}  // namespace corvane
