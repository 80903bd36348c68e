#pragma once

#include <optional>

#include "engine/Math.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

// Where a UI object sits on the screen (overlay canvases map their units to screen pixels), and a tap there
// through the engine's pointer input, as a finger would make it.
class UiScreenPoint {
public:
    // The screen point of the centre of the object's rectangle; nothing for an object without one.
    static std::optional<engine::Vector2> Centre(const engine::GameObject& object);
    // A press and a release at the point, read by the event system in the next frame.
    static void Tap(engine::Vector2 screen);
};

}  // namespace corvane
