#pragma once

#include <functional>

#include "engine/Component.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "events/Event.hpp"

namespace corvane {

// A plain click relay: a pointer click on its object runs the subscribed callbacks. No enabled state, no
// sound.
class OnPointerClickHandler : public engine::Cloneable<OnPointerClickHandler, engine::Component>,
                              public engine::IPointerClickHandler {
public:
    OnPointerClickHandler() = default;
    // A copy starts without subscribers.
    OnPointerClickHandler(const OnPointerClickHandler& other) : Cloneable(other) {}

    events::Event<> OnPointerClicked;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace corvane
