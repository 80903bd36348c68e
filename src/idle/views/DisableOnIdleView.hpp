#pragma once

#include "events/game/IAnyIdleWorldListener.hpp"
#include "events/game/IAnyIdleWorldRemovedListener.hpp"
#include "idle/views/OwnEntityView.hpp"

namespace corvane {

// Hides an object of the puzzle's scene while the idle world is open, from the frame the world flag is set
// until it goes. It does not look at the flag when it links: linked while the world is open, the object
// stays visible until the flag next changes.
class DisableOnIdleView : public engine::Cloneable<DisableOnIdleView, OwnEntityView>,
                          public IAnyIdleWorldListener,
                          public IAnyIdleWorldRemovedListener {
public:
    DisableOnIdleView() = default;
    DisableOnIdleView(const DisableOnIdleView& other) : Cloneable(other) {}

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnyIdleWorld(GameEntity& entity) override;
    void OnAnyIdleWorldRemoved(GameEntity& entity) override;

protected:
    void Awake() override;
};

}  // namespace corvane
