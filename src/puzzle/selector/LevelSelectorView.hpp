#pragma once

#include <memory>
#include <vector>

#include "ui/modal/ModalUiScreen.hpp"

namespace engine {
class GameObject;
class LoopScrollRect;
}  // namespace engine

namespace corvane {
class ICell;
class LoopScrollArrayEntitySource;
class LoopScrollSourceCells;
}  // namespace corvane

namespace Qor {

// The level selector screen: a recycling list of every normal level with a bonus level after every seven
// (none after the last normal level). Linking makes the item entities and hands them to the list; the
// first show of the screen object fills the list and scrolls towards the highest level, later shows only
// refresh the cells in view. Going away ends the pause that opening it set.
class LevelSelectorView : public engine::Cloneable<LevelSelectorView, corvane::ModalUiScreen> {
public:
    static constexpr float ScrollSpeedPerPosition = 600.0f;

    // One list position: a normal level index, or a bonus index.
    struct Item {
        int level = 0;
        bool bonus = false;
        bool operator==(const Item&) const = default;
    };
    // The list for `normals` level images and `bonuses` bonus images: every eighth position a bonus level
    // while bonus images remain, none after the last normal level.
    static std::vector<Item> Layout(int normals, int bonuses);

    LevelSelectorView();
    LevelSelectorView(const LevelSelectorView& other);
    ~LevelSelectorView() override;

    // The template: background, the list, the title bar with its close button ("CloseButton").
    static void BuildPrefab(engine::GameObject& root);

    void Link(corvane::Contexts& contexts, corvane::GameEntity& entity) override;
    void Show(Callback callback = nullptr) override;

    // The number of level images plus the number of bonus images.
    int GetItemCount() const;
    void SetCell(corvane::ICell& /*cell*/, int /*index*/) {}

    engine::LoopScrollRect* scrollRect() const { return _scrollRect; }
    const std::vector<corvane::GameEntity*>& itemEntities() const { return _items; }
    bool isCellCreated() const { return _isCellCreated; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DestroyItems();

    engine::LoopScrollRect* _scrollRect = nullptr;
    engine::GameObject* _inputBlocker = nullptr;
    std::unique_ptr<corvane::LoopScrollArrayEntitySource> _levelItemSource;
    std::unique_ptr<corvane::LoopScrollSourceCells> _cells;
    std::vector<corvane::GameEntity*> _items;
    bool _isCellCreated = false;
    // Shown since it was last put away: only then does going away end the pause (the template and pooled
    // copies switch off without ever having been open).
    bool _shown = false;
};

}  // namespace Qor
