/*
 * Keeps two camera poses: a free one, moved by dragging and inertia, and an optional focus one,
 * set by a camera target. Pointer events change the free pose through StartDrag and UpdateDrag,
 * and Update writes it to the camera unless a focus pose is held; then the transition tween does
 * the flying. Positions for both poses go through GetTransformData, which puts them on the island
 * line. A selected area reaches the camera by way of the game context: its listener sets the
 * camera target, and the target's listener starts the flight.
 */
#include "idle/views/IdleWorldView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/SmoothDamp.hpp"
#include "engine/Time.hpp"
#include "engine/input/PointerEventData.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Ray.hpp"
#include "idle/views/PlaneExtensions.hpp"
#include "idle/views/TransformExtensions.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/config/IIdleConfig.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

namespace {

bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A vector that is too short or not finite gives zero instead of a division that blows up;
// GetTransformData then takes no step back.
engine::Vector3 Normalized(engine::Vector3 v) {
    const float length = v.magnitude();
    if (!std::isfinite(length) || length <= IdleWorldView::LengthGuard) return engine::Vector3::zero();
    return v / length;
}

const IIdleConfig* IdleConfig(Contexts* contexts) {
    if (contexts == nullptr || !contexts->config->hasIdleConfig()) return nullptr;
    return contexts->config->idleConfig().value;
}

}  // namespace

void IdleWorldView::Awake() {
    _contexts = &Contexts::sharedInstance();
    _groundPlane = engine::Plane(engine::Vector3::up(), engine::Vector3::zero());
    // Gives the first Update a pose to apply. It must follow the setting of _contexts, which
    // GetTransformData dereferences.
    if (_camera != nullptr) _cameraFreeTransformData = GetTransformData(_camera->transform().position());
    GameEntity* entity = &LinkToNewEntity();
    entity->isIdleWorld(true);
    entity->AddAnyIdleAreaSelectedListener(static_cast<IAnyIdleAreaSelectedListener*>(this));
    entity->AddAnyIdleAreaSelectedRemovedListener(static_cast<IAnyIdleAreaSelectedRemovedListener*>(this));
    entity->AddAnyIdleCameraTargetPositionListener(static_cast<IAnyIdleCameraTargetPositionListener*>(this));
    entity->AddAnyIdleCameraTargetPositionRemovedListener(
        static_cast<IAnyIdleCameraTargetPositionRemovedListener*>(this));
}

void IdleWorldView::OnDestroy() {
    // The tween's callbacks capture this, so it has to end before the view does.
    _cameraTransitionTween.Kill();
    OwnEntityView::OnDestroy();
}

// Casts the view line onto a plane of constant z, bounds the x found there and steps back along
// the view: offset.z places the plane, offset.y sets the height and offset.x is the length of the
// step. With an island line set, each call also advances the smoothing kept in _clampXVelocity, so
// this is no plain query.
TransformData IdleWorldView::GetTransformData(engine::Vector3 position) {
    if (_camera == nullptr) return {position, engine::Quaternion::identity()};
    const engine::Quaternion rotation = _camera->transform().rotation();
    const engine::Vector3 forward = rotation * engine::Vector3::forward();
    const IIdleConfig* config = IdleConfig(_contexts);
    const engine::Vector3 offset = config != nullptr ? config->CameraOffset() : engine::Vector3::zero();

    // Where the view line meets the plane z = offset.z, lifted to the framing height.
    const engine::Plane framing(engine::Vector3{0, 0, 1}, engine::Vector3{0, 0, offset.z});
    const engine::Ray ray(position, forward);
    float distance = 0.0f;
    (void)framing.Raycast(ray, distance);
    engine::Vector3 point = ray.GetPoint(distance);
    point.y = offset.y;

    GameContext& game = *_contexts->game;
    if (game.hasIdleIslandCameraLine()) {
        const float minX = game.idleIslandCameraLine().MinX;
        const float maxX = game.idleIslandCameraLine().MaxX;
        // std::clamp requires MinX not to exceed MaxX.
        const float clamped = std::clamp(point.x, minX, maxX);
        // The pull grows with the overrun: the smoothing time is 0.5 s at the line's end, 0.35 s
        // at 7.5 units past it and 0.2 s from 15 units on.
        const float smoothTime = 0.5f - 0.3f * std::min(std::abs(point.x - clamped) / LineOverrun, 1.0f);
        const float x =
            engine::Mathf::SmoothDamp(point.x, clamped, _clampXVelocity, smoothTime, engine::Time::deltaTime());
        // The hard limit behind the soft pull: a line from 0 to 40 keeps x within -15 to 55.
        point.x = std::clamp(x, minX - LineOverrun, maxX + LineOverrun);
    }
    return {point - Normalized(forward) * offset.x, rotation};
}

engine::Vector3 IdleWorldView::GroundPoint(engine::Vector2 screen) const {
    return PlaneExtensions::GetInputPosition(_groundPlane, *_camera, screen);
}

void IdleWorldView::StartDrag(engine::Vector2 screen) {
    if (_camera == nullptr) return;
    _dragWorldPosition = GroundPoint(screen);
    _cameraPosition = _camera->transform().position();
    _cameraOffset = _cameraPosition - _dragWorldPosition;
}

void IdleWorldView::UpdateDrag(engine::Vector2 screen) {
    if (_camera == nullptr) return;
    _dragScreenPosition = screen;
    // Back to the position the drag began with, so both ground points are measured from the same
    // place; otherwise each pan would feed into the next measurement.
    _camera->transform().SetPosition(_cameraPosition);
    const engine::Vector3 ground = GroundPoint(screen);
    // The camera moves against the pointer, so the grabbed ground stays under it: with the camera
    // at x 4, a grab at 10 and the pointer now over 13, x becomes 10 - 3 - 6 = 1.
    const engine::Vector3 candidate = _dragWorldPosition - (ground - _dragWorldPosition) + _cameraOffset;
    // A ray along the ground gives no point to pan by: the free pose stays.
    if (Finite(candidate)) _cameraFreeTransformData = GetTransformData(candidate);
}

void IdleWorldView::RemoveSelectedArea() {
    GameContext& game = *_contexts->game;
    // With no area selected, a camera target set for another reason is left in place.
    if (!game.hasIdleAreaSelected()) return;
    game.RemoveIdleAreaSelected();
    if (game.hasIdleCameraTargetPosition()) game.RemoveIdleCameraTargetPosition();
}

void IdleWorldView::OnBeginDrag(engine::PointerEventData& eventData) {
    RemoveSelectedArea();
    _dragging = true;
    StartDrag(eventData.position);
}

void IdleWorldView::OnDrag(engine::PointerEventData& eventData) {
    UpdateDrag(eventData.position);
    const float dt = engine::Time::deltaTime();
    // A frame of no time has no speed to measure: the velocity stays as it was.
    if (!(dt > 0.0f)) return;
    engine::Vector2 velocity = eventData.delta / dt;
    if (!Finite(velocity)) return;
    const float length = velocity.magnitude();
    // Only the length is capped: 100 pixels in 0.02 s is 5000 a second and becomes 2500 in the
    // same direction.
    if (length > _maxVelocity) velocity = velocity / length * _maxVelocity;
    _velocity = velocity;
    // This is the damping's running state; cleared, the decay starts afresh from the new velocity.
    _acceleration = engine::Vector2::zero();
}

void IdleWorldView::OnEndDrag(engine::PointerEventData&) {
    _dragging = false;
    // The camera takes the drag's last pose now: the coasting that follows starts from the camera, and would
    // otherwise lose the moves of the release's frame (all of a drag that begins and ends within one frame).
    if (_camera != nullptr && !_cameraFocusTransformData)
        TransformExtensions::Apply(_camera->transform(), _cameraFreeTransformData);
}

void IdleWorldView::OnPointerClick(engine::PointerEventData&) { RemoveSelectedArea(); }

void IdleWorldView::Update() {
    if (_contexts == nullptr || _camera == nullptr) return;
    const float dt = engine::Time::deltaTime();
    const float speed = std::min(_velocity.magnitude() / _maxVelocity, 1.0f);
    // Fast motion is damped sooner: 0.25 s at full speed, 0.325 s at half, 0.4 s near rest. The
    // decay also runs during a drag, so a pointer held still before release loses its throw.
    const float smoothTime = _smoothTimeMax - (_smoothTimeMax - _smoothTimeMin) * speed;
    _velocity = engine::Mathf::SmoothDamp(_velocity, engine::Vector2::zero(), _acceleration, smoothTime, dt);
    if (_cameraFocusTransformData) return;
    if (!_dragging) {
        // The inertia: a virtual pointer goes on at the decaying speed; the framing also eases the camera back
        // onto the line after a release past one of its ends.
        StartDrag(_dragScreenPosition);
        // UpdateDrag stores the moved point, so the virtual pointer walks on from there next
        // frame; 500 pixels a second over 0.02 s moves it by 10.
        UpdateDrag(_dragScreenPosition + _velocity * dt);
    }
    TransformExtensions::Apply(_camera->transform(), _cameraFreeTransformData);
}

void IdleWorldView::OnAnyIdleAreaSelected(GameEntity&, int32_t islandIndex, int32_t areaIndex) {
    GameContext& game = *_contexts->game;
    GameEntity* area = game.GetEntityWithIdleArea(islandIndex, areaIndex);
    if (area == nullptr || !area->hasPosition3()) return;
    const IIdleConfig* config = IdleConfig(_contexts);
    game.ReplaceIdleCameraTargetPosition(area->position3().Value, config != nullptr ? config->BuildingZoomOnFocus() : 0,
                                         true);
}

// Nothing to do here: RemoveSelectedArea also removes the camera target, and that removal starts
// the flight back.
void IdleWorldView::OnAnyIdleAreaSelectedRemoved(GameEntity&) {}

void IdleWorldView::OnAnyIdleCameraTargetPosition(GameEntity&, const engine::Vector3& value, float zoom,
                                                  bool overwriteFreeTransform) {
    if (_camera == nullptr) return;
    const TransformData target = GetTransformData(value);
    // Zoom is the share of the way from the framed pose to the target itself: 0 keeps the framing,
    // 0.25 closes a quarter of the distance, 1 ends on the target.
    const TransformData focus{target.Position + (value - target.Position) * std::clamp(zoom, 0.0f, 1.0f),
                              target.Rotation};
    _cameraFocusTransformData = focus;
    // Read from the camera as it stands, so a new target during a flight carries on without a
    // jump.
    const TransformData from = TransformExtensions::GetTransformData(_camera->transform());
    _cameraTransitionTween.Kill();
    _cameraTransitionTween = tween::Tweens::Virtual(0.0f, 1.0f, TransitionSeconds, [this, from, focus](float t) {
        TransformExtensions::Apply(_camera->transform(), TransformData::Lerp(from, focus, t));
    });
    // The free pose then frames the same spot, so a later release undoes the zoom instead of
    // returning to where the last drag ended.
    if (overwriteFreeTransform)
        _cameraTransitionTween.OnComplete([this, value] { _cameraFreeTransformData = GetTransformData(value); });
}

void IdleWorldView::OnAnyIdleCameraTargetPositionRemoved(GameEntity&) {
    _cameraTransitionTween.Kill();
    if (!_cameraFocusTransformData || _camera == nullptr) return;
    const TransformData from = TransformExtensions::GetTransformData(_camera->transform());
    // The free pose is read at every step: a drag during the release still moves the goal.
    _cameraTransitionTween =
        tween::Tweens::Virtual(0.0f, 1.0f, TransitionSeconds, [this, from](float t) {
            // The focus pose stays set until completion, which keeps Update from writing the free
            // pose during the flight; at t = 1 the two agree and Update takes over.
            TransformExtensions::Apply(_camera->transform(), TransformData::Lerp(from, _cameraFreeTransformData, t));
        }).OnComplete([this] { _cameraFocusTransformData.reset(); });
}

}  // namespace corvane
