#pragma once

#include "engine/Math.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace corvane {

class UiLabel;

// The small pieces the idle world's screens, cards and bubbles are built from.
class IdleUiParts {
public:
    // A picture of a shipped UI sprite (a plain colour without one) that lets taps through.
    static engine::Image& Picture(engine::GameObject& object, const char* sprite,
                                  engine::Color color = engine::Color::white());
    // A label whose text the view computes (not looked up in the text tables).
    static UiLabel& ComputedLabel(engine::GameObject& object, float fontSize);
};

}  // namespace corvane
