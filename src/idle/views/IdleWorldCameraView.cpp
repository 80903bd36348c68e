/*
 * Awake takes the camera from the view's own object, so both must sit together, and stores it on a
 * newly linked entity.
 */
#include "idle/views/IdleWorldCameraView.hpp"

#include "engine/GameObject.hpp"
#include "engine/world/Camera.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

void IdleWorldCameraView::Awake() {
    _camera = gameObject().GetComponent<engine::Camera>();
    LinkToNewEntity().AddIdleWorldCamera(_camera);
}

}  // namespace corvane
