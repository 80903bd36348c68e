/*
 * Loads scenery templates by address and stores the load handles in a static list, which a static
 * reset empties.
 */
#include "puzzle/skins/EnvironmentTemplates.hpp"

#include <vector>

#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"
#include "puzzle/skins/EnvironmentView.hpp"
#include "services/assets/Assets.hpp"

namespace Qor {

namespace {

std::vector<engine::AsyncOperationHandle<engine::GameObject*>>& Handles() {
    static std::vector<engine::AsyncOperationHandle<engine::GameObject*>> handles;
    return handles;
}

}  // namespace

engine::GameObject* EnvironmentTemplates::Get(const std::string& address) {
    // Registered on use, so the reset is in place before the first handle is stored.
    engine::StaticReset::Register("Qor.EnvironmentTemplates", [] { StaticReload(); });
    engine::AsyncOperationHandle<engine::GameObject*> handle;
    engine::GameObject* asset = corvane::Assets::LoadAssetReference<engine::GameObject>(address, handle);
    if (handle.IsValid()) Handles().push_back(handle);
    // The handle is already stored at this point, so a prefab refused for lacking an
    // EnvironmentView keeps its handle too.
    if (asset == nullptr || asset->GetComponent<EnvironmentView>() == nullptr) return nullptr;
    return asset;
}

void EnvironmentTemplates::StaticReload() { Handles().clear(); }

}  // namespace Qor
