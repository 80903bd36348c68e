#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class CanvasGroup;
}

namespace corvane {

class Contexts;

// The level-end coin reward block of the complete popup, until the coins exist: it has the reward block's
// shape (set up with the contexts, an animation to show, a canvas group the popup fades) and shows no amount.
class BonusCurrencyView : public engine::Cloneable<BonusCurrencyView, engine::Behaviour> {
public:
    BonusCurrencyView() = default;
    BonusCurrencyView(const BonusCurrencyView& other) : Cloneable(other), CanvasGroup(other.CanvasGroup) {}

    WidgetRef<engine::CanvasGroup> CanvasGroup;

    void Setup(Contexts& contexts) { _contexts = &contexts; }
    void ShowAnimation() { ++_shown; }

    engine::CanvasGroup* Group() const { return CanvasGroup.Get(gameObject()); }
    Contexts* contexts() const { return _contexts; }
    int shownAnimations() const { return _shown; }

private:
    Contexts* _contexts = nullptr;
    int _shown = 0;
};

}  // namespace corvane
