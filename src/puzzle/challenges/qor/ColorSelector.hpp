#pragma once

#include <cstdint>
#include <vector>

#include "events/game/IAnyCurrentLevelListener.hpp"
#include "ui/views/StavoView.hpp"

namespace ecs {
template <class TEntity>
class Group;
}

namespace Qor {

class ColorSelection;

// The flood-fill palette under a challenge board: one swatch per colour on the board, in the order the cells
// first show them, rebuilt for every level; none on other levels.
class ColorSelector : public engine::Cloneable<ColorSelector, corvane::StavoView>,
                      public corvane::IAnyCurrentLevelListener {
public:
    ColorSelector() = default;
    ColorSelector(const ColorSelector& other) : Cloneable(other), ColorPrefab(nullptr) {}

    // The swatch to clone (an inactive child of the palette; a copy finds its own by name).
    ColorSelection* ColorPrefab = nullptr;
    static constexpr const char* ColorPrefabName = "Color";
    // Distance between neighbouring swatches.
    static constexpr float SwatchSpacing = 1.2f;

    void Link(corvane::Contexts& contexts, corvane::GameEntity& entity) override;
    void OnDestroyed(corvane::GameEntity& entity) override;
    void OnAnyCurrentLevel(corvane::GameEntity& entity, int32_t value) override;

    const std::vector<ColorSelection*>& swatches() const { return _previousColors; }

protected:
    void Awake() override;

private:
    bool IsLevelTypeChallenge() const;
    void Clear();

    std::vector<ColorSelection*> _previousColors;
    ecs::Group<corvane::GameEntity>* _group = nullptr;
    std::vector<corvane::GameEntity*> _buffer;
    std::vector<int> _values;
};

}  // namespace Qor
