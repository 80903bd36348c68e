/*
 * Installs a new empty set of reasons in the App context. Reasons added before this runs are lost,
 * because an existing set is replaced.
 */
#include "ui/gameui/InitSplashScreenBlockersSystem.hpp"

#include <memory>
#include <set>

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"

namespace corvane {

void InitSplashScreenBlockersSystem::Initialize() {
    auto reasons = std::make_shared<std::set<SplashScreenBlockerReason>>();
    if (_contexts.app->hasSplashScreenBlockers())
        _contexts.app->ReplaceSplashScreenBlockers(reasons);
    else
        _contexts.app->SetSplashScreenBlockers(reasons);
}

}  // namespace corvane
