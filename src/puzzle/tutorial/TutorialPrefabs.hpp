#pragma once

namespace engine {
class GameObject;
}

namespace Qor {

// The tutorial hand's template: the view with a "Hand" sprite child (finger up and down, 0.5 s per press,
// a first delay of 1 s).
class TutorialPrefabs {
public:
    static void BuildTutorialView(engine::GameObject& root);
    static void Register();
};

}  // namespace Qor
