#pragma once

namespace engine {
class GameObject;
}

namespace Qor {

// The star bar and the level-end star row, built as parts of other templates and the bar as its own prefab
// ("StarBar").
class StarPrefabs {
public:
    // The bar: a plate, the filled bar and three stars along it; `root` must have a rect transform.
    static void BuildStarBar(engine::GameObject& root);
    // A row of three star images with their view under `parent` (a UI object), `y` above its centre.
    static void BuildLevelEndStars(engine::GameObject& parent, float y);
    static void Register();
};

}  // namespace Qor
