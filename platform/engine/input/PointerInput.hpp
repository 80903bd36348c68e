#pragma once

#include <vector>

#include "engine/Math.hpp"

namespace engine {

// Pointer input waiting for the event system: backends (and tests) push touches and mouse moves here;
// the event system takes them in the input phase of the next frame, in order.
class PointerInput {
public:
    enum class Kind { Down, Move, Up, Scroll };
    struct Event {
        Kind kind = Kind::Move;
        Vector2 position;
        int pointerId = 0;
        Vector2 scrollDelta;  // Scroll only: wheel notches, y up (away from the user), x right
    };

    static void InjectDown(Vector2 screen, int pointerId = 0);
    static void InjectMove(Vector2 screen, int pointerId = 0);
    static void InjectUp(Vector2 screen, int pointerId = 0);
    // A mouse wheel turned while the pointer is at `screen` (no press needed).
    static void InjectScroll(Vector2 screen, Vector2 delta);
    // Moves every pending event into `out` (cleared first).
    static void Drain(std::vector<Event>& out);
    static std::size_t pendingCount();

    // The last known state of pointer 0.
    static bool isPressed();
    static Vector2 position();

    static void Reset();
};

}  // namespace engine
