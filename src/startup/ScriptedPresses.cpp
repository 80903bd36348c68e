/*
 * Plays the scripted steps one at a time, driven by Update once per frame after Begin. A press
 * finds its target by name, lets the still time build up, taps and moves on through Advance. A
 * typing step stays current after its tap, and Type retries on later frames until the tapped field
 * holds the focus. The index, timer, tapped flag and target carry this state between frames, and
 * Advance resets the last three for the next step.
 */
#include "startup/ScriptedPresses.hpp"

#include <cstdio>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/KeyInput.hpp"
#include "engine/input/PointerEventData.hpp"
#include "engine/input/RaycastResult.hpp"
#include "engine/ui/InputField.hpp"
#include "ui/widgets/UiScreenPoint.hpp"

namespace corvane {

namespace {

// Walks from the hit object up through its parents, so a hit on a label inside a button counts as
// the button. A null hit belongs to nothing.
bool IsWithin(const engine::GameObject* hit, const engine::GameObject& object) {
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t != nullptr; t = t->parent())
        if (&t->gameObject() == &object) return true;
    return false;
}

}  // namespace

engine::GameObject* ScriptedPresses::Frontmost(const std::string& name) {
    engine::GameObject* last = nullptr;
    engine::EventSystem* events = engine::EventSystem::current();
    std::vector<engine::RaycastResult> hits;
    for (engine::GameObject* candidate : engine::GameObject::All()) {
        engine::GameObject& object = *candidate;
        if (object.name() != name || !object.activeInHierarchy()) continue;
        const std::optional<engine::Vector2> centre = UiScreenPoint::Centre(object);
        if (!centre) continue;
        // Remembered as the fallback when no candidate wins the raycast or there is no event
        // system.
        last = &object;
        // The one a finger at its centre would reach first wins.
        if (events) {
            engine::PointerEventData data;
            data.position = *centre;
            events->RaycastAll(data, hits);
            if (!hits.empty() && IsWithin(hits.front().gameObject, object)) return &object;
        }
    }
    return last;
}

void ScriptedPresses::Advance() {
    ++_next;
    _still = 0;
    _tapped = false;
    _target.reset();
}

void ScriptedPresses::Type(const std::string& name, const std::string& text) {
    engine::InputField* focused = engine::InputField::Focused();
    // The focus may come some frames after the tap. Until then the step stays as it is and is
    // tried again next frame, without a second tap.
    if (focused == nullptr || &focused->gameObject() != _target.get()) return;
    engine::InputField::InjectText(text);
    std::printf("Corvane: typed into %s\n", name.c_str());
    std::fflush(stdout);
    Advance();
}

void ScriptedPresses::Update() {
    if (!_begun || Done()) return;
    // Without an equals sign the position is npos and substr yields the whole step. "Name=a=b"
    // splits at the first sign into the name "Name" and the text "a=b".
    const std::size_t equals = Steps[_next].find('=');
    const std::string name = Steps[_next].substr(0, equals);
    if (_tapped) {
        Type(name, Steps[_next].substr(equals + 1));
        return;
    }
    _still += engine::Time::deltaTime();
    if (name.empty()) {
        if (_still < StillSeconds) return;
        engine::KeyInput::InjectKeyDown(engine::KeyInput::Key::Escape);
        std::printf("Corvane: pressed back\n");
        std::fflush(stdout);
        Advance();
        return;
    }
    engine::GameObject* target = Frontmost(name);
    const std::optional<engine::Vector2> centre = target ? UiScreenPoint::Centre(*target) : std::nullopt;
    // Only the centre counts: a pulse that scales the object about it leaves it standing still.
    if (!centre || _target.get() != target || (*centre - _lastCentre).magnitude() > 0.5f) _still = 0;
    _target = target;
    if (centre) _lastCentre = *centre;
    if (!centre || _still < StillSeconds) return;
    UiScreenPoint::Tap(*centre);
    if (equals != std::string::npos) {
        // The step is not finished yet: the next Update goes to Type instead of tapping again.
        _tapped = true;
        return;
    }
    std::printf("Corvane: pressed %s\n", name.c_str());
    std::fflush(stdout);
    Advance();
}

}  // namespace corvane
