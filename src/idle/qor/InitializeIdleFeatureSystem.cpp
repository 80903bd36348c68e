/*
 * Loads the idle configuration prefab through the asset catalogs, checks that the catalogs hold
 * enough assets for it, and only then publishes it to the Config context. A failed step throws
 * before the store, so a failed run publishes nothing.
 */
#include "idle/qor/InitializeIdleFeatureSystem.hpp"

#include <stdexcept>
#include <string>

#include "idle/PrefabIdleConfig.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/Assets.hpp"

namespace Qor {

void InitializeIdleFeatureSystem::Initialize() {
    corvane::AddressableAssetsCatalogCollection* catalogs = corvane::Assets::CatalogCollection();
    if (catalogs == nullptr) throw std::runtime_error("Object reference not set: no asset catalogs are loaded");
    const engine::AssetReference& reference = catalogs->QorIdle.QorIdleConfigRef;
    engine::GameObject* asset = corvane::Assets::LoadAssetReference<engine::GameObject>(reference, _handle);
    auto* config = asset != nullptr ? asset->GetComponent<corvane::PrefabIdleConfig>() : nullptr;
    // Covers a failed load as well as an asset without the component.
    if (config == nullptr)
        throw std::runtime_error("Object reference not set: the idle configuration ('" + reference.RuntimeKey() +
                                 "') could not be loaded");
    const std::size_t islands = config->IdleIslands().size();
    const auto& idle = catalogs->Idle;
    const std::string where = "the asset catalogs' member \"Idle.";
    // The subtraction in the message cannot wrap, since this branch needs at least one island.
    // With 4 islands and 3 assets it names index 3.
    if (idle.IslandsRefs.size() < islands)
        throw std::runtime_error(where + "IslandsRefs\": needs an island asset for every island index up to " +
                                 std::to_string(islands - 1) + ", but it has " +
                                 std::to_string(idle.IslandsRefs.size()));
    // The empty lot takes an entry of its own, so a maximum of 5 needs 6 entries.
    const std::size_t looks = static_cast<std::size_t>(config->MaxBuildingVisuals()) + 1;
    if (idle.BuildingRefs.size() < looks)
        throw std::runtime_error(where + "BuildingRefs\": needs MaxBuildingVisuals + 1 = " + std::to_string(looks) +
                                 " entries (the empty lot first), but it has " +
                                 std::to_string(idle.BuildingRefs.size()));
    _contexts.config->ReplaceIdleConfig(config);
}

}  // namespace Qor
