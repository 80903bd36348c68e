/*
 * Rescales and shifts an orthographic camera so that its initial view fits the visible rectangle.
 * Start records the size and position, and each safe-area change is computed from those, so
 * repeated events do not add up.
 */
#include "ui/safearea/SafeAreaCamera.hpp"

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/world/Camera.hpp"

namespace corvane {

void SafeAreaCamera::Start() {
    _camera = gameObject().GetComponent<engine::Camera>();
    if (_camera != nullptr) _orthoSize = _camera->orthographicSize;
    _position = transform().position();
    // Comes last because the base may call OnAnySafeArea at once, which needs the values recorded
    // above.
    AbstractSafeArea::Start();
}

void SafeAreaCamera::OnAnySafeArea(AppEntity& /*entity*/, int32_t top, int32_t bottom, int32_t left, int32_t right) {
    if (_camera == nullptr || !HasVisibleArea(top, bottom, left, right)) return;
    const engine::Rect rect = CalculateSafeAreaRect(top, bottom, left, right);
    // For a visible part of 1080 by 2300 on a screen 2400 high, 1080 / 2300 is below 0.5625, so
    // the height is 1080 / 0.5625 = 1920, and a recorded size of 9.6 becomes 2400 / 1920 * 9.6 =
    // 12.
    const float fittedHeight =
        rect.width / rect.height > _targetAspectRatio ? rect.height : rect.width / _targetAspectRatio;
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const float size = screenHeight / fittedHeight * _orthoSize;
    _camera->orthographicSize = size;
    engine::Vector3 position = _position;
    // The size is half the view's height, so this shifts by half the strip difference: with size
    // 12 and strips of 100 and 0, by 12 / 2400 * 100 = 0.5.
    position.y += size / screenHeight * static_cast<float>(top - bottom);
    transform().SetPosition(position);
}

}  // namespace corvane
