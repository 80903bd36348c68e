#pragma once

#include <vector>

#include "app/loading/Loader.hpp"

namespace corvane {

class Contexts;
class DisableSplashScreenLoader;
class IGame;

// Start-up step that requests the first game switch once the splash phase is over. With exactly one game it
// requests that game; otherwise no game starts on its own and the app is marked ready for its menu.
//
// The class is defined here in full so that its declarations are read where the loading sequence creates it.
class GameSwitcherLoader : public LoaderBase<GameSwitcherLoader> {
public:
    using After = LoadAfter<DisableSplashScreenLoader>;

    GameSwitcherLoader() = default;

    async::Task<void> Load(LoaderCollection& /*loaders*/) override {
        RequestFirstGame();
        co_return;
    }

    // The step itself, over the shared contexts and the games of the feature service.
    static void RequestFirstGame();
    static void RequestFirstGame(Contexts& contexts, const std::vector<IGame*>& games);
};

}  // namespace corvane
