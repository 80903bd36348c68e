#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/gamestate/GameStateEntity.hpp"

namespace corvane {

class IPlayerPrefs;

// Keeps the best score in the device preferences under the game's name followed by ".HighScore".
class HighScoreUserDataSystem : public ecs::ReactiveSystem<GameStateEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("HighScoreUserDataSystem")

public:
    // `prefs`: the device preferences (the engine's store when none is given).
    explicit HighScoreUserDataSystem(Contexts& contexts, IPlayerPrefs* prefs = nullptr);
    ~HighScoreUserDataSystem() override;

    std::string Key() const;
    void Initialize() override;

protected:
    bool Filter(GameStateEntity& entity) override { return entity.hasHighScore(); }
    void Execute(std::vector<GameStateEntity*>& entities) override;

private:
    IPlayerPrefs& Prefs();

    Contexts& _contexts;
    IPlayerPrefs* _prefs;
    std::unique_ptr<IPlayerPrefs> _ownPrefs;
};

}  // namespace corvane
