#include "puzzle/hud/HudPrefabs.hpp"

#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "ui/views/StavoView.hpp"

namespace Qor {

void RegisterHudPrefabs() {
    for (const char* name : {"LevelMesh", "TryGrid"})
        engine::Addressables::RegisterPrefab(name, [](engine::GameObject& root) { root.AddComponent<corvane::StavoView>(); });
}

}  // namespace Qor
