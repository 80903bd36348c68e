/*
 * Holds the screen's metrics in one process-wide state. SetSize and SetInsets both recompute the
 * safe area from the current size and the remembered insets. An area given to SetSafeArea
 * therefore lasts only until one of them, or Reset, runs.
 */
#include "engine/Screen.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

struct State {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    Rect safeArea{0, 0, 1080, 1920};
    int insetTop = 0;
    int insetBottom = 0;
};

Rect WithoutInsets(const State& s) {
    // The top strip is served first and the bottom gets what is left, so the height never goes
    // negative: height 100 with insets 80 and 50 gives strips of 80 and 20 and a safe height of 0.
    const int top = std::min(s.insetTop, s.height);
    const int bottom = std::min(s.insetBottom, s.height - top);
    return Rect(0, static_cast<float>(bottom), static_cast<float>(s.width),
                static_cast<float>(s.height - top - bottom));
}

State& state() {
    static State instance;
    return instance;
}

}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }
Rect Screen::safeArea() { return state().safeArea; }

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("Screen::SetSize: the size must be positive");
    auto& s = state();
    s.width = width;
    s.height = height;
    s.safeArea = WithoutInsets(s);
}

void Screen::SetInsets(int top, int bottom) {
    auto& s = state();
    s.insetTop = std::max(0, top);
    s.insetBottom = std::max(0, bottom);
    s.safeArea = WithoutInsets(s);
}

void Screen::SetSafeArea(Rect area) { state().safeArea = area; }
void Screen::SetDpi(float dpi) { state().dpi = dpi; }
void Screen::Reset() { state() = State{}; }

}  // namespace engine
