#pragma once

#include "engine/Math.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

// Helpers of the builders that assemble the program's own UI assets in code.
class PrefabBuilding {
public:
    // A new UI rectangle under `parent` with the given anchors, size beyond them and anchored position.
    static engine::GameObject& UiChild(engine::GameObject& parent, const char* name, engine::Vector2 anchorMin,
                                       engine::Vector2 anchorMax, engine::Vector2 sizeDelta = {0.0f, 0.0f},
                                       engine::Vector2 position = {0.0f, 0.0f});
};

}  // namespace corvane
