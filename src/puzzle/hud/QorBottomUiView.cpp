/*
 * Adds two reactions to the base bottom bar: it takes the spread state into account for
 * visibility, and it swaps two sets of objects according to the environment skin. Link attaches
 * one listener entity in the game state context and one in the game context, then applies the
 * present skin once, since the callback reports only later selections. ReleaseListeners takes both
 * entities down and is called from every teardown path here as well as from Link.
 */
#include "puzzle/hud/QorBottomUiView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "model/gamestate/GameStateEntity.hpp"
#include "puzzle/hud/HudSkins.hpp"
#include "puzzle/skins/EnvironmentSkinData.hpp"

namespace corvane {

bool QorBottomUiView::IsVisible() const { return BottomUiView::IsVisible() && !contexts()->gameState->isQorSpread(); }

void QorBottomUiView::Link(Contexts& contexts, GameEntity& entity) {
    BottomUiView::Link(contexts, entity);
    // Drops the listeners of an earlier Link before the pointers are overwritten below.
    ReleaseListeners();
    _stateListener = ListenerContextExtension::CreateListenerEntity(*contexts.gameState, this);
    _stateListener->AddQorAnySpreadListener(this);
    _gameListener = ListenerContextExtension::CreateListenerEntity(*contexts.game, this);
    _gameListener->AddAnySkinSelectedListener(this);
    // Stays false when the game has no environment skin or none is found as selected, so the bar
    // then gets its non-opaque look.
    bool opaque = false;
    if (Qor::HudSkins::AnySkinOfType(*contexts.game, Qor::HudSkins::EnvironmentType)) {
        const auto* skin =
            Qor::HudSkins::Selected<Qor::EnvironmentSkinData>(*contexts.game, Qor::HudSkins::EnvironmentType);
        opaque = skin != nullptr && skin->OpaqueButtons;
    }
    SetBackground(opaque);
}

void QorBottomUiView::OnDestroyed(GameEntity& entity) {
    BottomUiView::OnDestroyed(entity);
    ReleaseListeners();
}

// Releases this class's own listeners along with those of the base, so a caller that knows only
// the base method detaches both.
void QorBottomUiView::RemoveBlockerListeners() {
    ReleaseListeners();
    BottomUiView::RemoveBlockerListeners();
}

void QorBottomUiView::OnDestroy() {
    ReleaseListeners();
    BottomUiView::OnDestroy();
}

// Several teardown methods may run for the same view. Clearing each pointer first makes the later
// calls do nothing.
void QorBottomUiView::ReleaseListeners() {
    if (GameStateEntity* state = _stateListener) {
        _stateListener = nullptr;
        if (state->hasQorAnySpreadListener()) state->RemoveQorAnySpreadListener(this, true);
        ListenerContextExtension::DestroyListenerEntity(*state, this);
    }
    if (GameEntity* game = _gameListener) {
        _gameListener = nullptr;
        if (game->hasAnySkinSelectedListener()) game->RemoveAnySkinSelectedListener(this, true);
        ListenerContextExtension::DestroyListenerEntity(*game, this);
    }
}

void QorBottomUiView::OnQorAnySpread(GameStateEntity&) { UpdateVisible(); }

void QorBottomUiView::OnAnySkinSelected(GameEntity&, const std::string& type, const std::string& id,
                                        const std::string&) {
    // The event fires for skins of other types too, and these must not change the bar.
    if (type != Qor::HudSkins::EnvironmentType) return;
    const auto* skin = Qor::HudSkins::ById<Qor::EnvironmentSkinData>(*contexts()->game, id);
    SetBackground(skin != nullptr && skin->OpaqueButtons);
}

// The two lists get opposite states: with opaque true, the first is switched on and the second
// off. A reference that finds no part under this object is skipped.
void QorBottomUiView::SetBackground(bool opaque) {
    for (const auto& reference : ImagesShowOnOpaque)
        if (engine::Transform* part = reference.Get(gameObject())) part->gameObject().SetActive(opaque);
    for (const auto& reference : ImagesHideOnOpaque)
        if (engine::Transform* part = reference.Get(gameObject())) part->gameObject().SetActive(!opaque);
}

}  // namespace corvane
