#pragma once

#include <vector>

#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

class Contexts;
class IPlayerPrefs;

// Keeps whether the organic rating flow has run (the App flag AppRated) in the preferences store as
// "Corvane.AppRating.IsAppRated": read when the app systems initialise (only 1 counts as rated), written as
// 1 or 0 whenever the flag changes. It does not save the store.
class AppRatingUserDataSystem final : public ecs::ReactiveSystem<AppEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("AppRatingUserDataSystem")

public:
    static constexpr const char* Key = "Corvane.AppRating.IsAppRated";

    // Over the given preferences, which must outlive the system.
    AppRatingUserDataSystem(Contexts& contexts, IPlayerPrefs& playerPrefs);

    void Initialize() override;

protected:
    bool Filter(AppEntity&) override { return true; }
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
    IPlayerPrefs& _playerPrefs;
};

}  // namespace corvane
