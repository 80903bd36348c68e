/*
 * Puts together the systems that run the lives, handing one shared Contexts to each: loading is
 * added first, then saving, earning and the countdown, with the pause listeners last.
 */
#include "meta/lives/LifeFeature.hpp"

#include <memory>

#include "meta/lives/LifeSystems.hpp"

namespace corvane {

LifeFeature::LifeFeature(Contexts& contexts) {
    Add(std::make_shared<LifeUserDataLoadedSystem>(contexts));
    Add(std::make_shared<LifeUserDataSystem>(contexts));
    Add(std::make_shared<LifeEarnSystem>(contexts));
    Add(std::make_shared<LifeTimerSystem>(contexts));
    Add(std::make_shared<LifeReadyNotificationSystem>(contexts));
    Add(std::make_shared<AppPauseSystem>(contexts));
    Add(std::make_shared<AppPauseRemovedSystem>(contexts));
}

}  // namespace corvane
