#pragma once

namespace engine {

// Keys as the game reads them: whether a key went down in the current frame. Backends (and tests) report
// presses; the frame host makes the presses reported before a frame visible for exactly that frame.
class KeyInput {
public:
    // Escape is also the Android back key; Y opens developer tools (the chests popup).
    enum class Key { Escape = 0, Y = 1 };

    static void InjectKeyDown(Key key);
    // True during the frame that took the press.
    static bool GetKeyDown(Key key);
    // Called by the frame host at the start of each frame's input phase.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
