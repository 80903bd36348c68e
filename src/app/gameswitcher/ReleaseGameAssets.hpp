#pragma once

namespace corvane {

// Drops what a torn-down game left loaded: the asset caches, then every engine asset nothing references.
// Kept apart from the switch system so that the asset layer's headers stay out of the data model's.
void ReleaseGameAssets();

}  // namespace corvane
