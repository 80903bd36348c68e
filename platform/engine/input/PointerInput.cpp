/*
 * Queues pointer events in arrival order until Drain takes them, and tracks the press and position
 * of pointer 0 on the side. That tracking changes at injection, so isPressed can already be true
 * while the Down event still waits.
 */
#include "engine/input/PointerInput.hpp"

#include "engine/StaticReset.hpp"

namespace engine {
namespace {

struct State {
    std::vector<PointerInput::Event> pending;
    bool pressed = false;
    Vector2 position;
};

State& state() {
    static State s = [] {
        StaticReset::Register("engine.PointerInput", [] { PointerInput::Reset(); });
        return State{};
    }();
    return s;
}

void push(PointerInput::Kind kind, Vector2 screen, int id) {
    State& s = state();
    s.pending.push_back({kind, screen, id, {}});
    if (id == 0) {
        s.position = screen;
        if (kind == PointerInput::Kind::Down)
            s.pressed = true;
        else if (kind == PointerInput::Kind::Up)
            s.pressed = false;
    }
}

}  // namespace

void PointerInput::InjectDown(Vector2 screen, int pointerId) { push(Kind::Down, screen, pointerId); }
void PointerInput::InjectMove(Vector2 screen, int pointerId) { push(Kind::Move, screen, pointerId); }
void PointerInput::InjectUp(Vector2 screen, int pointerId) { push(Kind::Up, screen, pointerId); }

void PointerInput::InjectScroll(Vector2 screen, Vector2 delta) {
    // This bypasses push, so a wheel turn leaves the tracked position and press as they were.
    state().pending.push_back({Kind::Scroll, screen, 0, delta});
}

void PointerInput::Drain(std::vector<Event>& out) {
    out.clear();
    // Swapping leaves an empty queue, so events injected while the caller handles these wait for
    // the next Drain.
    out.swap(state().pending);
}

std::size_t PointerInput::pendingCount() { return state().pending.size(); }
bool PointerInput::isPressed() { return state().pressed; }
Vector2 PointerInput::position() { return state().position; }
void PointerInput::Reset() { state() = State{}; }

}  // namespace engine
