#pragma once

namespace engine {
class GameObject;
}

namespace Qor {

// The game's own views built in code as it ships them, until their assets exist.
class QorViews {
public:
    // The bottom bar of a level (the "QorBottomUiSkipHint" asset): the skip button on the left and the hint
    // button on the right, along the bottom edge of the game's interface.
    static void BuildBottomUiSkipHint(engine::GameObject& root);
};

}  // namespace Qor
