#pragma once

namespace corvane {

// The prefab builders of the challenges: the palette under the board, the challenge HUD and the moves HUD.
class ChallengePrefabs {
public:
    static void Register();
};

}  // namespace corvane
