/*
 * Keeps an island sign's text in step with the number of completed levels. The base view handles
 * the link and the unlock animation; this one adds its own listener on the same entity, writes the
 * text once on linking and again on each reported change.
 */
#include "idle/views/IdleIslandLevelUnlockView.hpp"

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

void IdleIslandLevelUnlockView::Link(Contexts& contexts, GameEntity& entity) {
    IdleIslandUnlockView::Link(contexts, entity);
    entity.AddAnyCompletedLevelsListener(static_cast<IAnyCompletedLevelsListener*>(this));
    _listening = true;
    if (contexts.game->hasCompletedLevels()) OnAnyCompletedLevels(entity, contexts.game->completedLevels().Value);
}

void IdleIslandLevelUnlockView::OnAnyCompletedLevels(GameEntity&, int32_t completed) {
    GameEntity* island = LinkedEntity();
    engine::TextMesh* text = _levelRequirementsText.Get(gameObject());
    if (island == nullptr || text == nullptr || _contexts == nullptr) return;
    const int32_t required = island->idleIslandConfig().Value.UnlockAmountRequired;
    // Adding in 64 bits keeps the largest count from wrapping; with 12 of 12 completed, 13 is cut
    // back to 12.
    const int64_t current = std::min<int64_t>(static_cast<int64_t>(completed) + 1, required);
    const std::string a = std::to_string(current);
    const std::string b = std::to_string(required);
    AppContext& app = *_contexts->app;
    text->SetText(app.hasLocalization() && app.localization().value
                      ? app.localization().value->IdleIslandUnlockLevels(a, b)
                      : a + "/" + b);
}

// The listener goes before the base teardown, because that unlinks the entity through which the
// listener is found.
void IdleIslandLevelUnlockView::OnDestroy() {
    if (_listening) {
        _listening = false;
        if (GameEntity* island = LinkedEntity(); island != nullptr && island->hasAnyCompletedLevelsListener())
            island->RemoveAnyCompletedLevelsListener(static_cast<IAnyCompletedLevelsListener*>(this), true);
    }
    IdleIslandUnlockView::OnDestroy();
}

}  // namespace corvane
