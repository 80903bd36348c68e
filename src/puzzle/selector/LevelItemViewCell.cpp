/*
 * Fills a recycled list cell: waking makes one level item under the cell and keeps its view, and
 * each later binding points that same view at another entity and resets its active, star and blink
 * state.
 */
#include "puzzle/selector/LevelItemViewCell.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/selector/LevelItemView.hpp"
#include "services/assets/Assets.hpp"

namespace Qor {

void LevelItemViewCell::Awake() {
    _rect = dynamic_cast<engine::RectTransform*>(&transform());
    engine::GameObject* item = corvane::Assets::InstantiateAssetReference<engine::GameObject>(
        corvane::Assets::CatalogCollection()->LevelSelector.LevelItemRef, _itemHandle, &transform());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&item->transform())) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    _itemView = item->GetComponent<LevelItemView>();
}

void LevelItemViewCell::Setup(corvane::Contexts& contexts, corvane::GameEntity& entity) {
    if (_itemView == nullptr) return;
    // Has to run first, since level() is read back from the item below.
    _itemView->Setup(contexts, entity);
    if (entity.isQorLevelItemBonus()) {
        _itemView->SetActive(true, true);
        _itemView->SetBlink(false);
        _itemView->SetStar(false);
        return;
    }
    const int level = _itemView->level();
    const int highest = corvane::LevelService::HighestLevel();
    // Levels open up to a frontier: with highest 5, levels 0 to 5 are active, 0 to 4 get the star,
    // and 5 alone blinks, unless a bonus level can be played.
    _itemView->SetActive(highest >= level, false);
    _itemView->SetStar(level < highest);
    _itemView->SetBlink(level == highest && !contexts.game->hasQorCanPlayBonusLevel());
}

}  // namespace Qor
