#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Component.hpp"

namespace engine {

struct BehaviourCalls;

// A component with an enabled flag and the engine's lifecycle callbacks:
// - Awake: once, when its object is first active in the hierarchy (at once from AddComponent when it is);
//   for Instantiate, after the whole copy is built;
// - OnEnable / OnDisable: each time it becomes / stops being active and enabled;
// - Start: once, before its first Update, in the next frame's update phase;
// - Update: every frame while active and enabled;
// - OnDestroy: once, when destroyed, if Awake ran;
// - OnApplicationPause / OnApplicationFocus / OnApplicationQuit: forwarded by the host to active behaviours.
// An exception from a callback is written to the console's exception channel; the frame goes on.
class Behaviour : public Component {
public:
    // The component as a Behaviour, or null (what dynamic_cast gives, without its cost).
    static Behaviour* Of(Component* component) {
        return component != nullptr && component->isBehaviour() ? static_cast<Behaviour*>(component) : nullptr;
    }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

protected:
    Behaviour() { isBehaviour_ = true; }
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Every frame while active and enabled. The default does nothing and tells the engine so: a behaviour
    // whose class keeps it is not called again (overrides therefore do not call it).
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class ObjectRegistry;
    friend class GameObject;
    friend struct BehaviourCalls;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool destroyCalled_ = false;
    std::size_t updateSlot_ = SIZE_MAX;
};

}  // namespace engine
