/*
 * Runs the selector screen: it turns the configured level and bonus textures into one entity per
 * list position and lets a recycling scroll list show them. Awake hands the list its cell maker,
 * Link builds the entities and their source, and Show fills the cells once and afterwards only
 * refreshes them. The view retains its entities until they are replaced or it is destroyed, and
 * when a shown screen is disabled it ends the pause.
 */
#include "puzzle/selector/LevelSelectorView.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/ui/LoopScrollRect.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/IQorConfig.hpp"
#include "ui/scroll/LoopScrollArrayEntitySource.hpp"
#include "ui/scroll/LoopScrollSourceCells.hpp"

namespace Qor {
namespace {

// Every eighth position holds a bonus level while bonus images remain, never after the last normal level.
constexpr int BonusEvery = 8;

}  // namespace

LevelSelectorView::LevelSelectorView() = default;
LevelSelectorView::LevelSelectorView(const LevelSelectorView& other) : Cloneable(other) {}
LevelSelectorView::~LevelSelectorView() = default;

// If a child is missing, its pointer stays null and the later steps that need it are skipped.
void LevelSelectorView::Awake() {
    if (engine::Transform* list = transform().Find("List"))
        _scrollRect = list->gameObject().GetComponent<engine::LoopScrollRect>();
    if (engine::Transform* blocker = transform().Find("InputBlocker")) _inputBlocker = &blocker->gameObject();
    _cells = std::make_unique<corvane::LoopScrollSourceCells>([this]() -> engine::GameObject& {
        engine::AsyncOperationHandle<engine::GameObject*> handle;
        engine::GameObject* cell = corvane::Assets::InstantiateAssetReference<engine::GameObject>(
            corvane::Assets::CatalogCollection()->LevelSelector.LevelItemViewCellRef, handle,
            _scrollRect != nullptr ? _scrollRect->content() : nullptr);
        return *cell;
    });
    if (_scrollRect != nullptr) _scrollRect->SetCells(_cells.get());
}

void LevelSelectorView::OnDestroy() {
    // The scroll list was given a raw pointer to _cells, which this view owns, so it must let go
    // before the view is gone.
    if (_scrollRect != nullptr) _scrollRect->SetCells(nullptr);
    DestroyItems();
    ModalUiScreen::OnDestroy();
}

// Numbers normal and bonus levels separately and stops at the last normal one. With 8 normals and
// 2 bonuses, positions 0 to 6 hold normals 0 to 6, position 7 bonus 0 and position 8 normal 7; the
// second bonus is left out. Without normals the list is empty.
std::vector<LevelSelectorView::Item> LevelSelectorView::Layout(int normals, int bonuses) {
    std::vector<Item> items;
    int normal = 0, bonus = 0;
    for (int position = 0; normal < normals; ++position) {
        if ((position + 1) % BonusEvery == 0 && bonus < bonuses)
            items.push_back({bonus++, true});
        else
            items.push_back({normal++, false});
    }
    return items;
}

int LevelSelectorView::GetItemCount() const {
    const corvane::IQorConfig& config = *contexts()->config->qor();
    return static_cast<int>(config.LevelTextures().size() + config.BonusTextures().size());
}

void LevelSelectorView::DestroyItems() {
    for (corvane::GameEntity* item : _items) {
        // An entity already destroyed elsewhere is not destroyed twice, but the Release is still
        // due: it pairs with the Retain made in Link under the same owner.
        if (item->isEnabled()) item->Destroy();
        item->Release(this);
    }
    _items.clear();
}

void LevelSelectorView::Link(corvane::Contexts& contexts, corvane::GameEntity& entity) {
    ModalUiScreen::Link(contexts, entity);
    if (_inputBlocker != nullptr) _inputBlocker->SetActive(false);

    // The items of an earlier link go: the list is bound to the new ones from here on.
    if (_cells != nullptr) _cells->SetSource(nullptr);
    DestroyItems();
    const corvane::IQorConfig& config = *contexts.config->qor();
    const std::vector<Item> layout =
        Layout(static_cast<int>(config.LevelTextures().size()), static_cast<int>(config.BonusTextures().size()));
    for (std::size_t position = 0; position < layout.size(); ++position) {
        corvane::GameEntity* item = contexts.game->CreateEntity();
        // Keeps the entity from being reused while _items still points to it.
        item->Retain(this);
        // The level counts within its own kind, while the index added below is the list position:
        // with a bonus at position 7, position 8 holds normal level 7.
        item->AddQorLevelItemLevel(layout[position].level);
        if (layout[position].bonus) item->isQorLevelItemBonus(true);
        item->AddQorLevelItemIndex(static_cast<int>(position));
        _items.push_back(item);
    }
    // Frees the source of an earlier link, which is possible here because the cells were detached
    // from it above.
    _levelItemSource = std::make_unique<corvane::LoopScrollArrayEntitySource>(_items);
    if (_cells != nullptr) _cells->SetSource(_levelItemSource.get());
    // Counted from _items and not from the textures, since Layout may leave out bonuses.
    if (_scrollRect != nullptr) _scrollRect->totalCount = static_cast<int>(_items.size());
}

void LevelSelectorView::Show(Callback callback) {
    _shown = true;
    if (_inputBlocker != nullptr) _inputBlocker->SetActive(true);
    ModalUiScreen::Show([this, callback = std::move(callback)](corvane::ModalStavoView& screen) {
        if (_scrollRect != nullptr) {
            if (!_isCellCreated) {
                // Filling and jumping to the player's level happen on the first show only, and the
                // caller's callback runs after the cells are up to date.
                _scrollRect->RefillCells();
                _scrollRect->SetContentAnchoredPosition({-1.0f, 0.0f});
                const int highest = corvane::LevelService::HighestLevel();
                // The highest level index taken as a list position: with bonus items among them it lands a
                // little before that level's own item.
                if (highest >= 0 && highest < _scrollRect->totalCount)
                    _scrollRect->ScrollToCell(highest, ScrollSpeedPerPosition * static_cast<float>(highest));
                _isCellCreated = true;
            } else {
                _scrollRect->RefreshCells();
            }
        }
        if (callback) callback(screen);
    });
}

void LevelSelectorView::OnDisable() {
    ModalUiScreen::OnDisable();
    // A screen that was linked but never shown leaves the pause alone, as does a second disable
    // without a new Show.
    if (!_shown) return;
    _shown = false;
    corvane::Contexts& contexts = corvane::Contexts::sharedInstance();
    if (contexts.gameState->isPause()) contexts.gameState->isPause(false);
}

}  // namespace Qor
