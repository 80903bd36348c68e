/*
 * Adds the systems that create the blocker sets ahead of the one that edits GameUiBlockers. That
 * order matters because GameUiModalStackBlockerSystem returns without effect while its component
 * is missing.
 */
#include "ui/gameui/GameUiFeature.hpp"

#include <memory>

#include "ui/gameui/DefaultGameUiBlockersSystem.hpp"
#include "ui/gameui/GameUiModalStackBlockerSystem.hpp"
#include "ui/gameui/InitGameUiBlockersSystem.hpp"
#include "ui/gameui/InitSplashScreenBlockersSystem.hpp"

namespace corvane {

GameUiFeature::GameUiFeature(Contexts& contexts) {
    Add(std::make_shared<InitSplashScreenBlockersSystem>(contexts));
    Add(std::make_shared<InitGameUiBlockersSystem>(contexts));
    Add(std::make_shared<DefaultGameUiBlockersSystem>(contexts));
    Add(std::make_shared<GameUiModalStackBlockerSystem>(contexts));
}

}  // namespace corvane
