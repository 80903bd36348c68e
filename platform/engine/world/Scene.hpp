#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A handle to a loaded (or once loaded) scene. Handles stay comparable after the scene is unloaded.
struct Scene {
    int handle = 0;

    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    int buildIndex() const;
    int rootCount() const;
    // The scene's live root objects in root order.
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene&) const = default;
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

}  // namespace engine
