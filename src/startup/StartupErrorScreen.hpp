#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace corvane {

// The screen a window shows when the game could not start: the error over everything else, until the
// window is closed.
class StartupErrorScreen {
public:
    // Builds the screen (kept across scene loads); returns its root object.
    static engine::GameObject& Show(const std::string& error);
    // The text the screen shows for an error.
    static std::string Text(const std::string& error);
};

}  // namespace corvane
