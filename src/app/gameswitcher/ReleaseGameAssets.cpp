/*
 * Clears the caches first, because assets they still reference would not count as unused.
 */
#include "app/gameswitcher/ReleaseGameAssets.hpp"

#include "engine/Resources.hpp"
#include "services/assets/Assets.hpp"

namespace corvane {

void ReleaseGameAssets() {
    Assets::ClearCaches();
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace corvane
