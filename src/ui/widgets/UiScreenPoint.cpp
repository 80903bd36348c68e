/*
 * Finds the centre of a UI rectangle and injects a tap at a given point.
 */
#include "ui/widgets/UiScreenPoint.hpp"

#include "engine/GameObject.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/RectTransform.hpp"

namespace corvane {

std::optional<engine::Vector2> UiScreenPoint::Centre(const engine::GameObject& object) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.transform());
    if (!rect) return std::nullopt;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite, so their midpoint is the centre even of a rotated rectangle:
    // (100, 200) and (300, 260) give (200, 230).
    return engine::Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
}

void UiScreenPoint::Tap(engine::Vector2 screen) {
    engine::PointerInput::InjectDown(screen);
    engine::PointerInput::InjectUp(screen);
}

}  // namespace corvane
