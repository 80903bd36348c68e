#include "engine/Screen.hpp"

#include <stdexcept>

namespace engine {
namespace {

struct State {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    Rect safeArea{0, 0, 1080, 1920};
};

State& state() {
    static State instance;
    return instance;
}

} // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }
Rect Screen::safeArea() { return state().safeArea; }

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Screen::SetSize: the size must be positive");
    auto& s = state();
    s.width = width;
    s.height = height;
    s.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

void Screen::SetSafeArea(Rect area) { state().safeArea = area; }
void Screen::SetDpi(float dpi) { state().dpi = dpi; }
void Screen::Reset() { state() = State{}; }

} // namespace engine
