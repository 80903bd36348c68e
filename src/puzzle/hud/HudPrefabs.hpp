#pragma once

namespace Qor {

// Registers the prefabs of the board's surroundings: the ground under the board, the moves row, the result
// signs and the game interface that holds the level title.
void RegisterHudPrefabs();

}  // namespace Qor
