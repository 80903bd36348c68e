/*
 * Eases a result bar toward a value and pops its crown when a win is announced. Start creates a
 * game entity that carries this view as win listener, and OnDestroy takes both away again. SetData
 * leaves the winner flag that OnQorAnyWon later reads, so it has to run before the win event for
 * the crown to pop.
 */
#include "puzzle/views/BarView.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"

namespace Qor {

BarView::~BarView() { _crownSequence.Kill(false); }

void BarView::FindParts() {
    auto find = [this](const char* name) -> engine::GameObject* {
        engine::Transform* found = transform().Find(name);
        return found != nullptr ? &found->gameObject() : nullptr;
    };
    // Only empty fields are looked up, so parts assigned beforehand stay; a missing child leaves
    // null, which the later methods check for.
    if (Bar == nullptr)
        if (engine::GameObject* object = find(BarName)) Bar = object->GetComponent<engine::Image>();
    if (Crown == nullptr)
        if (engine::GameObject* object = find(CrownName)) Crown = object->GetComponent<engine::Image>();
    if (Label == nullptr)
        if (engine::GameObject* object = find(LabelName)) Label = object->GetComponent<engine::Text>();
}

void BarView::Start() {
    FindParts();
    corvane::GameEntity* entity = corvane::Contexts::sharedInstance().game->CreateEntity();
    entity->AddQorAnyWonListener(this);
    _listener = ecs::EntityHandle<corvane::GameEntity>(entity);
}

void BarView::OnDestroy() {
    _crownSequence.Kill(false);
    corvane::GameEntity* entity = _listener.Get();
    // Cleared before the early return, so no path keeps a handle to the entity.
    _listener = ecs::EntityHandle<corvane::GameEntity>();
    if (entity == nullptr || !entity->isEnabled()) return;
    if (entity->hasQorAnyWonListener()) entity->RemoveQorAnyWonListener(this, true);
    if (!entity->isDestroyed()) entity->isDestroyed(true);
}

void BarView::SetData(float value, bool winner) {
    // Stored ahead of the Bar check: the crown depends on it even without a bar.
    _winner = winner;
    if (Bar == nullptr) return;
    // A 0.02 s frame gives step 0.1: a fill of 0.5 heading for 0.75 becomes 0.525, shown as 52%.
    // From 0.2 s up the clamp makes it land on the value instead of overshooting.
    const float step = std::clamp(engine::Time::deltaTime() * 5.0f, 0.0f, 1.0f);
    const float fill = Bar->fillAmount() + (value - Bar->fillAmount()) * step;
    Bar->SetFillAmount(fill);
    if (Label != nullptr)
        Label->SetText(std::to_string(static_cast<int>(std::floor(Bar->fillAmount() * 100.0f))) + "%");
}

void BarView::OnQorAnyWon(corvane::GameEntity& /*entity*/) {
    if (!_winner || Crown == nullptr) return;
    corvane::GameContext& game = *corvane::Contexts::sharedInstance().game;
    const float height = game.hasLevelBounds() ? game.levelBounds().Value.size().y : 0.0f;
    engine::Transform& crown = Crown->transform();
    _crownSequence.Kill(false);
    _crownSequence = tween::Tweens::NewSequence();
    // The wait grows with the board: 10 rows hold the crown back 1 s.
    _crownSequence.AppendInterval(0.1f * height);
    _crownSequence.Append(tween::DOScale(crown, 1.2f, 0.2f).SetEase(tween::Ease::OutQuad));
    _crownSequence.Append(tween::DOScale(crown, 1.0f, 0.1f).SetEase(tween::Ease::InQuad));
}

}  // namespace Qor
