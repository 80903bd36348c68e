#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "events/game/IAnyCompletedLevelsListener.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class Contexts;
class UiLabel;

// The number of the level to play, on the main menu: "GameMenu.Level" with the completed levels plus one.
class CurrentLevelView : public engine::Cloneable<CurrentLevelView, engine::Behaviour>,
                         public IAnyCompletedLevelsListener {
public:
    CurrentLevelView() = default;
    CurrentLevelView(const CurrentLevelView& other) : Cloneable(other), _levelText(other._levelText) {}

    WidgetRef<UiLabel> _levelText;

    void OnAnyCompletedLevels(GameEntity& entity, int32_t value) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    GameEntity* _gameListener = nullptr;
    Contexts* _contexts = nullptr;
};

}  // namespace corvane
