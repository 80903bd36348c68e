/*
 * Buffers key presses in two stages: a press waits in pending until BeginFrame moves it to down,
 * where it stays until the next BeginFrame. Several presses of one key between two frames count as
 * one.
 */
#include "engine/input/KeyInput.hpp"

#include "engine/StaticReset.hpp"

namespace engine {
namespace {

// Key values index the arrays directly, so this must stay above the largest one.
constexpr int KeyCount = 2;

struct State {
    bool pending[KeyCount] = {};
    bool down[KeyCount] = {};
};

State& state() {
    static State s = [] {
        StaticReset::Register("engine.KeyInput", [] { KeyInput::Reset(); });
        return State{};
    }();
    return s;
}

}  // namespace

void KeyInput::InjectKeyDown(Key key) { state().pending[static_cast<int>(key)] = true; }

bool KeyInput::GetKeyDown(Key key) { return state().down[static_cast<int>(key)]; }

void KeyInput::BeginFrame() {
    State& s = state();
    for (int i = 0; i < KeyCount; ++i) {
        s.down[i] = s.pending[i];
        s.pending[i] = false;
    }
}

void KeyInput::Reset() { state() = State{}; }

}  // namespace engine
