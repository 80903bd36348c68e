#pragma once

#include <optional>

#include "engine/Math.hpp"
#include "engine/input/IBeginDragHandler.hpp"
#include "engine/input/IDragHandler.hpp"
#include "engine/input/IEndDragHandler.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/world/Plane.hpp"
#include "events/game/IAnyIdleAreaSelectedListener.hpp"
#include "events/game/IAnyIdleAreaSelectedRemovedListener.hpp"
#include "events/game/IAnyIdleCameraTargetPositionListener.hpp"
#include "events/game/IAnyIdleCameraTargetPositionRemovedListener.hpp"
#include "idle/views/TransformData.hpp"
#include "tween/Tween.hpp"
#include "idle/views/OwnEntityView.hpp"

namespace engine {
class Camera;
}

namespace corvane {

// The idle world's input surface and camera: while it lives the Game flag IdleWorld is set (which brings
// the islands in). Dragging on empty world pans the camera along the island line with inertia, pulled back
// softly past its ends; a camera target (a selected area, a structure levelling up, an island opening)
// flies the camera to a focus pose over a second and back to the free camera when the target goes. A tap on
// empty world clears the selected area.
class IdleWorldView : public engine::Cloneable<IdleWorldView, OwnEntityView>,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IPointerClickHandler,
                      public IAnyIdleAreaSelectedListener,
                      public IAnyIdleAreaSelectedRemovedListener,
                      public IAnyIdleCameraTargetPositionListener,
                      public IAnyIdleCameraTargetPositionRemovedListener {
public:
    static constexpr float _smoothTimeMin = 0.25f;
    static constexpr float _smoothTimeMax = 0.4f;
    static constexpr float _maxVelocity = 2500.0f;
    // How far past either end of the island line the camera may go, and the length guard of normalising.
    static constexpr float LineOverrun = 15.0f;
    static constexpr float LengthGuard = 0.00001f;
    static constexpr float TransitionSeconds = 1.0f;

    IdleWorldView() = default;
    IdleWorldView(const IdleWorldView& other) : Cloneable(other), _camera(other._camera) {}

    // The idle world camera, set on the scene object before it wakes.
    engine::Camera* _camera = nullptr;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void OnAnyIdleAreaSelected(GameEntity& entity, int32_t islandIndex, int32_t areaIndex) override;
    void OnAnyIdleAreaSelectedRemoved(GameEntity& entity) override;
    void OnAnyIdleCameraTargetPosition(GameEntity& entity, const engine::Vector3& value, float zoom,
                                       bool overwriteFreeTransform) override;
    void OnAnyIdleCameraTargetPositionRemoved(GameEntity& entity) override;

    // The pose of a camera that slides along the island line, for a candidate camera position.
    TransformData GetTransformData(engine::Vector3 position);

    engine::Vector2 velocity() const { return _velocity; }
    bool focused() const { return _cameraFocusTransformData.has_value(); }
    // The camera flies to a focus or back to the free pose.
    bool transitioning() const { return _cameraTransitionTween.IsActive(); }
    const TransformData& freeTransformData() const { return _cameraFreeTransformData; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RemoveSelectedArea();
    void StartDrag(engine::Vector2 screen);
    void UpdateDrag(engine::Vector2 screen);
    engine::Vector3 GroundPoint(engine::Vector2 screen) const;

    engine::Plane _groundPlane;
    engine::Vector3 _dragWorldPosition;
    engine::Vector3 _cameraOffset;
    engine::Vector3 _cameraPosition;
    engine::Vector2 _velocity;
    engine::Vector2 _acceleration;
    bool _dragging = false;
    engine::Vector2 _dragScreenPosition;
    tween::Tween _cameraTransitionTween;
    float _clampXVelocity = 0.0f;
    TransformData _cameraFreeTransformData;
    std::optional<TransformData> _cameraFocusTransformData;
};

}  // namespace corvane
