#pragma once

namespace Qor {

// Registers the prefabs of the board's surroundings: the ground under the board, the moves row, the result
// signs and the level title.
void RegisterHudPrefabs();

}  // namespace Qor
