#pragma once

#include <memory>

namespace corvane {

class AddressableAssetsCatalogCollection;
class AppController;

// The scene the program opens with: the first loading screen, the splash screen, the entry object and the
// event system that turns pointer input (mouse, touches, the automatic player's taps) into clicks on UI and
// board cells. The program, the whole-game tests and the benchmarks build the same scene.
class FirstScene {
public:
    // Builds the scene over the loaded catalog collection; returns the entry object.
    static AppController& Build(std::shared_ptr<AddressableAssetsCatalogCollection> catalogs);
};

}  // namespace corvane
