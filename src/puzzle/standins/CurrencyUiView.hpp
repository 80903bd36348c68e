#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"

namespace corvane {

// The coin counter of the complete popup, until the coins exist: it can only be hidden (at once when both the
// duration and the delay are 0).
class CurrencyUiView : public engine::Cloneable<CurrencyUiView, engine::Behaviour> {
public:
    CurrencyUiView() = default;
    CurrencyUiView(const CurrencyUiView& other) : Cloneable(other) {}

    void Hide(float duration, float delay);
};

}  // namespace corvane
