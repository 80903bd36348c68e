#pragma once

namespace engine {
class GameObject;
}

namespace Qor {

// The level selector's templates: the screen (LevelSelectorView::BuildPrefab), the list cell, the level
// item with its normal and bonus looks, the stand-alone bonus item, and the selector button of the level-complete popups.
class LevelSelectorPrefabs {
public:
    // The item's size in the list (reference units).
    static constexpr float CellWidth = 300.0f;
    static constexpr float CellHeight = 400.0f;
    static constexpr int Columns = 3;

    static void BuildItem(engine::GameObject& root);
    // The stand-alone bonus item (LevelBonusItemView) with the bonus look of the list's items.
    static void BuildBonusItem(engine::GameObject& root);
    static void BuildCell(engine::GameObject& root);
    // Adds the selector button ("SelectorButton") to a level-complete popup's panel.
    static void AddCompletePopupButton(engine::GameObject& panel);
    // Registers the screen, cell and item templates under their asset names.
    static void Register();
};

}  // namespace Qor
