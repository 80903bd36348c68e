#pragma once

#include "ecs/EntityHandle.hpp"
#include "engine/Math.hpp"
#include "tween/Tween.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane {

// The view of a short-lived effect. Each link places the object at the entity's EffectPosition, rotation and
// scale, or, for what the entity leaves out, back at the local transform the object had when it was created
// (a pooled effect moved by an earlier use does not keep that place), and schedules the end of its entity
// after `_duration` seconds of game time, which returns the view to its pool.
//
// The scheduled end belongs to one link: it is cancelled when the entity goes early and before the next link,
// and it only ends the entity it was made for, so a reused effect is never cut short by an old call.
class EffectView : public engine::Cloneable<EffectView, StavoView> {
public:
    // Seconds from the link to the end of the entity.
    float _duration = 1.0f;

    EffectView() = default;
    EffectView(const EffectView& other) : Cloneable(other), _duration(other._duration) {}

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The creation step: notes the object's local transform; subclasses prepare their parts after it.
    virtual void OnCreated();

    engine::Vector3 _initialPosition;
    engine::Quaternion _initialRotation = engine::Quaternion::identity();
    engine::Vector3 _initialScale{1, 1, 1};
    tween::Tween _destroyTween;

private:
    void EndScheduled();

    ecs::EntityHandle<GameEntity> _destroyTarget;
};

}  // namespace corvane
