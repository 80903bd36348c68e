/*
 * Builds the row of swatches from the colours found on the board. Link starts listening for level
 * changes and builds at once if a level is already set; each change then drops the old row and
 * makes a new one from the grid cells. The swatches belong to this view, which destroys them on
 * the next level or on its own end.
 */
#include "puzzle/challenges/qor/ColorSelector.hpp"

#include <algorithm>
#include <limits>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "puzzle/challenges/qor/ColorSelection.hpp"

namespace Qor {

void ColorSelector::Awake() {
    if (ColorPrefab == nullptr)
        if (engine::Transform* found = transform().Find(ColorPrefabName))
            ColorPrefab = found->gameObject().GetComponent<ColorSelection>();
}

void ColorSelector::Link(corvane::Contexts& contexts, corvane::GameEntity& entity) {
    StavoView::Link(contexts, entity);
    // Set before the direct call below, which builds nothing without the group.
    _group = &contexts.game->GetGroup(corvane::GameMatcher::QorGridCell());
    entity.AddAnyCurrentLevelListener(this);
    if (contexts.game->hasCurrentLevel()) OnAnyCurrentLevel(entity, contexts.game->currentLevel().Value);
}

void ColorSelector::OnDestroyed(corvane::GameEntity& entity) {
    Clear();
    if (entity.hasAnyCurrentLevelListener()) entity.RemoveAnyCurrentLevelListener(this, true);
    StavoView::OnDestroyed(entity);
}

bool ColorSelector::IsLevelTypeChallenge() const {
    corvane::Contexts* contexts = this->contexts();
    return contexts != nullptr && contexts->game->hasLevelType() && contexts->game->levelType().Value == "Challenge";
}

void ColorSelector::Clear() {
    for (ColorSelection* swatch : _previousColors) engine::Object::Destroy(&swatch->gameObject());
    _previousColors.clear();
}

void ColorSelector::OnAnyCurrentLevel(corvane::GameEntity& /*entity*/, int32_t /*value*/) {
    // Comes before the early return, so moving to a level of another type also removes the old
    // palette.
    Clear();
    if (!IsLevelTypeChallenge() || _group == nullptr || ColorPrefab == nullptr) return;
    _values.clear();
    // Starting from the opposite extremes lets the first cell set both bounds. With no cells maxX
    // stays below minX, which the width below turns into 0.
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    for (corvane::GameEntity* cell : _group->GetEntities(_buffer)) {
        if (cell->isDestroyed()) continue;
        const float x = static_cast<float>(cell->qorGridCell().Value.x);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        // An empty cell adds no colour but has already counted towards the board's width.
        if (!cell->hasVandrelOccupation()) continue;
        const int value = cell->vandrelOccupation().Value;
        if (std::find(_values.begin(), _values.end(), value) == _values.end()) _values.push_back(value);
    }
    // Centres the row on the palette: three colours give a middle of 1 and x positions -1.2, 0 and
    // 1.2; two give -0.6 and 0.6.
    const float middle = (static_cast<float>(_values.size()) - 1.0f) * 0.5f;
    for (std::size_t i = 0; i < _values.size(); ++i) {
        engine::GameObject* copy = engine::GameObject::Instantiate(ColorPrefab->gameObject(), &transform());
        copy->SetActive(true);
        copy->transform().SetLocalPosition({(static_cast<float>(i) - middle) * SwatchSpacing, 0.0f, 0.0f});
        auto* swatch = copy->GetComponent<ColorSelection>();
        swatch->SetColor(_values[i]);
        _previousColors.push_back(swatch);
    }
    const float width = _values.empty() || maxX < minX ? 0.0f : maxX - minX;
    // Half the width is the board's centre when its leftmost column is at 0: columns 0 to 6 give x
    // = 3.
    transform().SetPosition({width * 0.5f, -1.7f, -6.0f});
}

}  // namespace Qor
