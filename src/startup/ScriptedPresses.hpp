#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

// The scripted presses of the command line (--press NAME, --back), for reviewers and checks, in a window
// and headless. They start once loading has finished and run in order: a press waits until an active object
// of that name (the frontmost) has kept its screen centre for 1 s of game time, then presses and releases
// it there through the engine's pointer input; the back key waits 1 s and goes down. Each press prints
// "Corvane: pressed NAME" ("Corvane: pressed back"). A step "NAME=TEXT" taps the text field NAME the same
// way and, once the tap has given it the keyboard focus, types TEXT as the keyboard would, then prints
// "Corvane: typed into NAME".
class ScriptedPresses : public engine::Cloneable<ScriptedPresses, engine::Behaviour> {
public:
    // Steps in order; an empty name is the back key.
    std::vector<std::string> Steps;

    ScriptedPresses() = default;
    ScriptedPresses(const ScriptedPresses& other) : Cloneable(other), Steps(other.Steps) {}

    // Loading has finished: the first step starts waiting.
    void Begin() { _begun = true; }
    bool Done() const { return _next >= Steps.size(); }
    // The step still waiting ("" for the back key), when there is one.
    const std::string* Waiting() const { return Done() ? nullptr : &Steps[_next]; }

    // How long a target must stand still, in seconds of game time.
    static constexpr float StillSeconds = 1.0f;

    // The active object of that name a finger at its centre reaches first (else the last one found).
    static engine::GameObject* Frontmost(const std::string& name);

protected:
    void Update() override;

private:
    void Advance();
    // After the tap of a typing step: types once the field has the focus.
    void Type(const std::string& name, const std::string& text);

    bool _begun = false;
    std::size_t _next = 0;
    float _still = 0;
    engine::ObjectRef<engine::GameObject> _target;
    engine::Vector2 _lastCentre;
    bool _tapped = false;
};

}  // namespace corvane
