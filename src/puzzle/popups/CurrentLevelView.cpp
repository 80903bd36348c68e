/*
 * Writes the completed-level count plus one into a label and keeps it current through a listener
 * entity in the game context. Awake creates that entity and subscribes, OnEnable pulls the value
 * already present, and later changes arrive through OnAnyCompletedLevels until OnDestroy
 * unsubscribes.
 */
#include "puzzle/popups/CurrentLevelView.hpp"

#include <string>

#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

void CurrentLevelView::Awake() {
    _contexts = &Contexts::sharedInstance();
    _gameListener = ListenerContextExtension::CreateListenerEntity(*_contexts->game, this);
    _gameListener->AddAnyCompletedLevelsListener(this);
}

void CurrentLevelView::OnDestroy() {
    if (GameEntity* listener = _gameListener) {
        // Cleared before the teardown, so a repeated call finds nothing left to release.
        _gameListener = nullptr;
        if (listener->hasAnyCompletedLevelsListener()) listener->RemoveAnyCompletedLevelsListener(this, true);
        ListenerContextExtension::DestroyListenerEntity(*listener, this);
    }
}

void CurrentLevelView::OnEnable() {
    if (_contexts != nullptr && _contexts->game->hasCompletedLevels())
        OnAnyCompletedLevels(*_contexts->game->completedLevelsEntity(), _contexts->game->completedLevels().Value);
}

void CurrentLevelView::OnAnyCompletedLevels(GameEntity&, int32_t value) {
    UiLabel* label = _levelText.Get(gameObject());
    AppContext& app = *_contexts->app;
    // Without a label or localization the old text stays. The count is widened to 64 bits before
    // one is added, so 2147483647 shows as 2147483648 instead of overflowing.
    if (label == nullptr || !app.hasLocalization() || !app.localization().value) return;
    // A text without "${level}" shows as it is.
    label->Text(app.localization().value->GameMenuLevel(std::to_string(static_cast<int64_t>(value) + 1)));
}

}  // namespace corvane
