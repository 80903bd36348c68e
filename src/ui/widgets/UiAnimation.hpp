#pragma once

#include "engine/Behaviour.hpp"

namespace corvane {

// The base of the small looping attention animations widgets carry. The owner asks for it to run (Play) or
// not (Stop); it runs only while its object is active, and a deactivation stops it until the owner plays it
// again.
class UiAnimation : public engine::Behaviour {
public:
    void Play() { Toggle(true); }
    void Stop() { Toggle(false); }
    void Toggle(bool active);
    bool Active() const { return _active; }
    // Takes effect at the next start attempt.
    void SetForceDisabled(bool value) { _forceDisabled = value; }

protected:
    UiAnimation() = default;
    UiAnimation(const UiAnimation& other) : engine::Behaviour(other) {}

    void OnEnable() override { Toggle(_active); }
    void OnDisable() override { Toggle(false); }
    virtual void Initialize() {}
    virtual void StartAnimation() = 0;
    virtual void StopAnimation() = 0;

private:
    bool _initialized = false;
    bool _active = false;
    bool _playing = false;
    bool _forceDisabled = false;
};

}  // namespace corvane
