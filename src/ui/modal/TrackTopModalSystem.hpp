#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "events/Connection.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class AppPausedService;
class Contexts;
class ITracking;

// Reports the visible screen to analytics: once per run in which the modal history changed, and whenever an
// advertisement starts or stops showing. The screen is "ad" while an advertisement shows, else the lower-case
// asset name of the most recent modal, else "game"; spaces, the active game's name and the words "popup",
// "menu" and "screen" are taken out of it. The analytics hub is asked for at each report (it comes and goes
// with start-up and the static resets); nothing is reported while there is none.
class TrackTopModalSystem : public ecs::ReactiveSystem<GameEntity>,
                            public ecs::IInitializeSystem,
                            public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("TrackTopModalSystem")

public:
    // The analytics hub of this run, or null while there is none.
    using TrackingSource = std::function<ITracking*()>;

    explicit TrackTopModalSystem(Contexts& contexts, TrackingSource tracking = {});
    ~TrackTopModalSystem() override;
    using ecs::ReactiveSystem<GameEntity>::Execute;
    void Initialize() override;
    void TearDown() override;

    // The screen name that would be reported now, and the active game's name (empty when none).
    std::string ScreenName(std::string* game = nullptr) const;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void TrackScreen();
    void Unsubscribe();

    Contexts& _contexts;
    TrackingSource _tracking;
    AppPausedService* _pausedService = nullptr;
    events::Connection _showingAdConnection;
};

}  // namespace corvane
