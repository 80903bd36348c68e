#pragma once

namespace Qor {

// The scenery templates of the environment skins, built in code from the engine's simple shapes:
// "CampingEnvironment" (trees), "ChocolateEnvironment" (a machine over an assembly line), "FarmEnvironment"
// and "PolarEnvironment" (two speech bubbles with happy and sad pictures). The catalogue names them by address.
class EnvironmentPrefabs {
public:
    static void Register();
};

}  // namespace Qor
