/*
 * Connects a behaviour to the App context's safe area and does the pixel arithmetic its subclasses
 * share. Start subscribes and replays the current value, later events arrive at the same
 * OnAnySafeArea, and OnDestroy releases the listener.
 */
#include "ui/safearea/AbstractSafeArea.hpp"

#include "engine/Screen.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

AbstractSafeArea::~AbstractSafeArea() = default;

engine::Rect AbstractSafeArea::CalculateSafeAreaRect(int top, int bottom, int left, int right) {
    // On a 1080 by 2400 screen, strips of 100 at the top and 60 at the bottom give a rectangle at
    // (0, 60), 1080 wide and 2240 high.
    const float width = static_cast<float>(engine::Screen::width() - right - left);
    const float height = static_cast<float>(engine::Screen::height() - top - bottom);
    return engine::Rect(static_cast<float>(left), static_cast<float>(bottom), width, height);
}

bool AbstractSafeArea::HasVisibleArea(int top, int bottom, int left, int right) {
    if (engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return false;
    const engine::Rect rect = CalculateSafeAreaRect(top, bottom, left, right);
    return rect.width > 0.0f && rect.height > 0.0f;
}

void AbstractSafeArea::Start() {
    _contexts = &Contexts::sharedInstance();
    AppContext& app = *_contexts->app;
    _appListener.Create(this).AddAnySafeAreaListener(this);
    // With no area set yet, nothing is applied until the first event.
    if (app.hasSafeArea()) {
        const auto& area = app.safeArea();
        OnAnySafeArea(*app.safeAreaEntity(), area.Top, area.Bottom, area.Left, area.Right);
    }
}

void AbstractSafeArea::OnDestroy() { _appListener.Release(); }

}  // namespace corvane
