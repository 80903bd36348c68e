/*
 * Keeps a set of animations in step with one component of the game context. Awake registers a
 * listener entity for the component being set and removed, both callbacks lead to
 * UpdateAnimations, and OnDestroy gives the entity back.
 */
#include "puzzle/selector/LevelButton.hpp"

#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "ui/widgets/UiAnimation.hpp"

namespace Qor {

void LevelButton::Awake() {
    // A repeated Awake first drops the earlier listener entity, so no second one stays registered.
    ReleaseListener();
    corvane::GameContext& game = *corvane::Contexts::sharedInstance().game;
    _gameListener = corvane::ListenerContextExtension::CreateListenerEntity(game, this);
    _gameListener->AddQorAnyCanPlayBonusLevelListener(this);
    _gameListener->AddQorAnyCanPlayBonusLevelRemovedListener(this);
}

// Applies the present state once, without waiting for a listener callback.
void LevelButton::Start() { UpdateAnimations(); }

void LevelButton::OnDestroy() { ReleaseListener(); }

void LevelButton::ReleaseListener() {
    corvane::GameEntity* listener = _gameListener;
    if (listener == nullptr) return;
    // The field is cleared before the teardown, so another call returns at once and the entity is
    // not destroyed twice.
    _gameListener = nullptr;
    if (listener->hasQorAnyCanPlayBonusLevelListener()) listener->RemoveQorAnyCanPlayBonusLevelListener(this, true);
    if (listener->hasQorAnyCanPlayBonusLevelRemovedListener())
        listener->RemoveQorAnyCanPlayBonusLevelRemovedListener(this, true);
    corvane::ListenerContextExtension::DestroyListenerEntity(*listener, this);
}

void LevelButton::OnQorAnyCanPlayBonusLevel(corvane::GameEntity& /*entity*/, int32_t /*value*/) { UpdateAnimations(); }
void LevelButton::OnQorAnyCanPlayBonusLevelRemoved(corvane::GameEntity& /*entity*/) { UpdateAnimations(); }

void LevelButton::UpdateAnimations() {
    // Reads the context afresh, so both callbacks can ignore their arguments.
    const bool enabled = corvane::Contexts::sharedInstance().game->hasQorCanPlayBonusLevel();
    for (const auto& reference : _animations)
        if (corvane::UiAnimation* animation = reference.Get(gameObject())) animation->SetEnabled(enabled);
}

}  // namespace Qor
