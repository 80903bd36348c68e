/*
 * Builds the puzzle's feature tree: the root adds the branches, and the branches add the systems
 * or framework features that do the work. The same Contexts reference goes to every child, so they
 * share one state. The Qor wrappers defined here each pair a settings system with the framework
 * feature of the same name, settings first. Only membership and order are decided here.
 */
#include "ui/notifications/SchedulePassiveNotificationSystem.hpp"
#include "puzzle/GameFeatures.hpp"

#include "puzzle/tutorial/TutorialFeature.hpp"

#include <memory>

#include "app/scene/LightingFeature.hpp"
#include "idle/qor/IdleFeature.hpp"
#include "app/scene/PhysicsFeature.hpp"
#include "level/LevelFeature.hpp"
#include "level/currency/LevelCurrencyFeature.hpp"
#include "meta/currency/CurrencyFeature.hpp"
#include "puzzle/systems/InitializeCameraSystem.hpp"
#include "puzzle/systems/InitializeFeatureConfigSystems.hpp"
#include "puzzle/systems/InitializeGameSystem.hpp"
#include "puzzle/skins/SkinFeature.hpp"
#include "puzzle/stars/StarsFeature.hpp"
#include "puzzle/systems/CheckCompleteSystem.hpp"
#include "puzzle/systems/Placeholders.hpp"
#include "puzzle/systems/SpreadSystem.hpp"

namespace corvane {

GameFeatures::GameFeatures(Contexts& contexts) {
    // The order of these calls is the order of the children, so a branch that needs what another
    // sets up has to stay below it.
    Add(std::make_shared<InitializationFeature>(contexts));
    Add(std::make_shared<CameraFeature>(contexts));
    // The Qor qualifier matters: inside this namespace a bare CurrencyFeature would name the
    // framework's class, and the puzzle's settings system would be left out of the tree. The same
    // holds for the other wrapped features.
    Add(std::make_shared<Qor::CurrencyFeature>(contexts));
    Add(std::make_shared<Qor::LevelCurrencyFeature>(contexts));
    Add(std::make_shared<Qor::LevelFeature>(contexts));
    Add(std::make_shared<Qor::LightingFeature>(contexts));
    Add(std::make_shared<Qor::PhysicsFeature>(contexts));
    Add(std::make_shared<Qor::SkinFeature>(contexts));
    Add(std::make_shared<GameFeature>(contexts));
    Add(std::make_shared<TutorialFeature>(contexts));
    Add(std::make_shared<StarsFeature>(contexts));
    Add(std::make_shared<Qor::IdleFeature>(contexts));
    Add(std::make_shared<Qor::ChallengeFeature>(contexts));
    Add(std::make_shared<ColorSelectorFeature>(contexts));
}

InitializationFeature::InitializationFeature(Contexts& contexts) {
    Add(std::make_shared<InitializeGameSystem>(contexts));
}

CameraFeature::CameraFeature(Contexts& contexts) { Add(std::make_shared<InitializeCameraSystem>(contexts)); }

GameFeature::GameFeature(Contexts& contexts) {
    Add(std::make_shared<LoadUiDisplaySystem>(contexts));
    Add(std::make_shared<InitSoundSystem>(contexts));
    Add(std::make_shared<Qor::SpreadSystem>(contexts));
    // Added after the spreading, so that a pass in child order checks the cells as the spreading
    // has just left them.
    Add(std::make_shared<Qor::CheckCompleteSystem>(contexts));
    Add(std::make_shared<SchedulePassiveNotificationSystem>(contexts));
}

}  // namespace corvane

namespace Qor {

CurrencyFeature::CurrencyFeature(corvane::Contexts& contexts) {
    Add(std::make_shared<corvane::InitializeCurrencyFeatureSystem>(contexts));
    // Here the corvane qualifier is essential: a bare CurrencyFeature would name this very class,
    // and its constructor would create itself without end. The wrappers below follow the same
    // rule.
    Add(std::make_shared<corvane::CurrencyFeature>(contexts));
}

LevelCurrencyFeature::LevelCurrencyFeature(corvane::Contexts& contexts) {
    Add(std::make_shared<corvane::InitializeLevelCurrencyFeatureSystem>(contexts));
    Add(std::make_shared<corvane::LevelCurrencyFeature>(contexts));
}

LevelFeature::LevelFeature(corvane::Contexts& contexts) {
    Add(std::make_shared<corvane::InitializeLevelFeatureSystem>(contexts));
    Add(std::make_shared<corvane::LevelFeature>(contexts));
}

LightingFeature::LightingFeature(corvane::Contexts& contexts) {
    Add(std::make_shared<corvane::InitializeLightingFeatureSystem>(contexts));
    Add(std::make_shared<corvane::LightingFeature>(contexts));
}

PhysicsFeature::PhysicsFeature(corvane::Contexts& contexts) {
    Add(std::make_shared<corvane::InitializePhysicsFeatureSystem>(contexts));
    Add(std::make_shared<corvane::PhysicsFeature>(contexts));
}

}  // namespace Qor
