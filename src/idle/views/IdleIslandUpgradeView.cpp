/*
 * Picks the model for an upgrade's level from the catalogue record of its linked entity, and
 * releases the load handle on destruction.
 */
#include "idle/views/IdleIslandUpgradeView.hpp"

#include "idle/views/IdleCatalogLookup.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

engine::GameObject* IdleIslandUpgradeView::GetPrefab(int32_t level) {
    GameEntity* entity = LinkedEntity();
    // Without an entity, or at level 0 or below, there is no model and the load handle stays
    // untouched.
    if (entity == nullptr || level <= 0) return nullptr;
    const auto& key = entity->idleIslandUpgrade();
    const auto* record = IdleCatalogLookup::IslandUpgrade(key.IslandIndex, key.AreaIndex, key.IslandUpgradeIndex);
    return LoadLevelModel(record != nullptr ? &record->IslandUpgradeAssetLevelRefs : nullptr, level,
                          _islandUpgradeOperationHandle);
}

void IdleIslandUpgradeView::OnDestroy() {
    if (_islandUpgradeOperationHandle.IsValid()) _islandUpgradeOperationHandle.Release();
    IdleStructureView::OnDestroy();
}

}  // namespace corvane
