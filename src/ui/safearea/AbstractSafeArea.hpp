#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "events/app/IAnySafeAreaListener.hpp"
#include "ui/listeners/AppListenerEntity.hpp"

namespace corvane {

class AppEntity;
class Contexts;

// A behaviour that adapts its object to the hidden strips of the screen: on its first frame it listens to the
// App context's safe area and applies the current one at once, so one created late adapts without waiting
// for an event; it applies every later one too.
class AbstractSafeArea : public engine::Behaviour, public IAnySafeAreaListener {
public:
    ~AbstractSafeArea() override;

    // The visible rectangle in pixels, origin at the bottom left.
    static engine::Rect CalculateSafeAreaRect(int top, int bottom, int left, int right);

protected:
    AbstractSafeArea() = default;
    AbstractSafeArea(const AbstractSafeArea& other) : engine::Behaviour(other) {}

    void Start() override;
    void OnDestroy() override;

    // Whether there is anything to adapt to: a minimised window has a screen (or a visible rectangle) without
    // width or height, and the sizes derived from it would divide by zero.
    static bool HasVisibleArea(int top, int bottom, int left, int right);

    Contexts* _contexts = nullptr;
    AppListenerEntity _appListener;
};

}  // namespace corvane
