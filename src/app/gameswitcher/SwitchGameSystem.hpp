#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "ecs/Signal.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

class Contexts;
class Feature;
class IGame;
class IView;

// Carries out a requested game switch within one frame: tears the active game down completely (its entities,
// pooled views and systems), then activates the requested game and plugs its feature trees into the barriers
// of the app systems. From initialisation on it also stamps every new Game, GameState, Config and Audio entity
// with the active game's name.
//
// The switch runs the whole app tree (and so this system) from inside its own Execute; the reactive base and
// the system containers are safe under that re-entry.
class SwitchGameSystem : public ecs::ReactiveSystem<AppEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("SwitchGameSystem")

public:
    // Destroys the engine object of a pooled view when a game is torn down; set by the view layer (views
    // that stay in a pool would otherwise outlive their game).
    static std::function<void(IView*)> DestroyPooledView;

    explicit SwitchGameSystem(Contexts& contexts);
    ~SwitchGameSystem() override;

    void Initialize() override;

protected:
    bool Filter(AppEntity& entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    template <class TContext>
    void SubscribeTagging(TContext& context);
    void TearDownGame(IGame& game, const std::string& name);
    void InitializeGame(IGame& game);

    Contexts& _contexts;
    std::vector<std::function<void()>> _unsubscribe;
    // The feature trees this system put into the barriers, so that exactly those are taken out again.
    std::shared_ptr<Feature> _viewBarrierSystems;
    std::shared_ptr<Feature> _afterEventsBarrierSystems;
};

}  // namespace corvane
