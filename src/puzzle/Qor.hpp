#pragma once

#include <memory>
#include <string>

#include "app/features/IGame.hpp"
#include "app/features/ILevelBasedGame.hpp"

namespace corvane {
class CustomLevelProvider;
}

namespace Qor {

// The puzzle game module as the game switcher sees it: named "Qor" (also the prefix of its persisted keys),
// its level provider made on first request and kept for the life of the module, its feature tree made on
// first request and dropped by Reset, nothing after the event systems. Creating the module registers its
// assets.
class Qor : public corvane::IGame, public corvane::ILevelBasedGame {
public:
    Qor();
    ~Qor() override;

    corvane::ILevelProvider* LevelProvider() override;
    std::string Name() const override { return "Qor"; }
    std::shared_ptr<corvane::Feature> ViewBarrierSystems() override;
    std::shared_ptr<corvane::Feature> AfterEventsBarrierSystems() override { return nullptr; }
    void Reset() override { viewBarrierSystems_.reset(); }

private:
    std::unique_ptr<corvane::CustomLevelProvider> levelProvider_;
    std::shared_ptr<corvane::Feature> viewBarrierSystems_;
};

}  // namespace Qor
