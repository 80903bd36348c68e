#pragma once

#include "engine/Behaviour.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"
#include "ui/scroll/ICell.hpp"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Qor {

class LevelItemView;

// A cell of the level selector's recycling list: it holds one level item, made from the LevelSelector
// catalog's item when the cell wakes, and binds it to the item entity of its list position.
class LevelItemViewCell : public engine::Cloneable<LevelItemViewCell, engine::Behaviour>, public corvane::ICell {
public:
    LevelItemViewCell() = default;
    LevelItemViewCell(const LevelItemViewCell& other) : Cloneable(other) {}

    void Setup(corvane::Contexts& contexts, corvane::GameEntity& entity) override;

    LevelItemView* itemView() const { return _itemView; }

protected:
    void Awake() override;

private:
    engine::RectTransform* _rect = nullptr;
    LevelItemView* _itemView = nullptr;
    engine::AsyncOperationHandle<engine::GameObject*> _itemHandle;
};

}  // namespace Qor
