/*
 * Loads the model for a decoration's level through the catalog record its entity's key points to,
 * and releases the load handle with the view.
 */
#include "idle/views/IdleDecorationView.hpp"

#include "idle/views/IdleCatalogLookup.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

engine::GameObject* IdleDecorationView::GetPrefab(int32_t level) {
    GameEntity* entity = LinkedEntity();
    // Level 0 has no model, so a null prefab here is a normal result.
    if (entity == nullptr || level <= 0) return nullptr;
    const auto& key = entity->idleDecoration();
    const auto* record = IdleCatalogLookup::Decoration(key.IslandIndex, key.AreaIndex, key.DecorationIndex);
    return LoadLevelModel(record != nullptr ? &record->DecorationAssetLevelRefs : nullptr, level,
                          _decorationOperationHandle);
}

void IdleDecorationView::OnDestroy() {
    if (_decorationOperationHandle.IsValid()) _decorationOperationHandle.Release();
    IdleStructureView::OnDestroy();
}

}  // namespace corvane
