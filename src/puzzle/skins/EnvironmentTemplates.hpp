#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace Qor {

// The scenery templates the environment skins name: addressable prefabs, loaded once and kept for the run.
class EnvironmentTemplates {
public:
    // The template at that address, or null when there is none (or it carries no EnvironmentView).
    static engine::GameObject* Get(const std::string& address);
    static void StaticReload();
};

}  // namespace Qor
