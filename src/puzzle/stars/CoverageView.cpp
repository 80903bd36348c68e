/*
 * Keeps a listener entity in the game context from Awake to OnDestroy, while the coverage callback
 * does nothing. OnDestroy clears the pointer before destroying the entity, so a repeated call, or
 * one without Awake, has no effect.
 */
#include "puzzle/stars/CoverageView.hpp"

#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace Qor {

CoverageView::~CoverageView() = default;

void CoverageView::Awake() {
    _contexts = &corvane::Contexts::sharedInstance();
    _gameListener = corvane::ListenerContextExtension::CreateListenerEntity(*_contexts->game, this);
}

void CoverageView::OnDestroy() {
    if (corvane::GameEntity* listener = _gameListener) {
        _gameListener = nullptr;
        corvane::ListenerContextExtension::DestroyListenerEntity(*listener, this);
    }
}

void CoverageView::OnQorAnyRequiredCoverageForStars(corvane::GameEntity&, const std::vector<int>&) {}

}  // namespace Qor
