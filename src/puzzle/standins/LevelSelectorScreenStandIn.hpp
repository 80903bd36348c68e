#pragma once

#include "engine/Component.hpp"
#include "ui/modal/ModalUiScreen.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

// The level selector screen until the selector itself exists: an empty screen with a close button (the back
// key closes it too). Going away, it ends the pause that opening it set.
class LevelSelectorScreenStandIn : public engine::Cloneable<LevelSelectorScreenStandIn, ModalUiScreen> {
public:
    LevelSelectorScreenStandIn() = default;
    LevelSelectorScreenStandIn(const LevelSelectorScreenStandIn& other) : Cloneable(other) {}

    // A themed background, a title and the close button ("CloseButton") in the top left corner.
    static void BuildPrefab(engine::GameObject& root);

    void Show(Callback callback = nullptr) override;

protected:
    void OnDisable() override;

private:
    // Shown since it was last put away: only then does going away end the pause (templates and pooled copies
    // switch off without ever having been open).
    bool _shown = false;
};

}  // namespace corvane
