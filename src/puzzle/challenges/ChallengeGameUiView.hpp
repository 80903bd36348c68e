#pragma once

#include <string>
#include <vector>

#include "ecs/EntityHandle.hpp"
#include "engine/Behaviour.hpp"
#include "events/game/IAnyCurrentLevelListener.hpp"
#include "events/game/IAnyLevelTypeListener.hpp"
#include "events/game/IAnySkinSelectedListener.hpp"
#include "ui/gameui/GameUiView.hpp"

namespace engine {
class Image;
}

namespace corvane {

class UiButtonBase;

// The challenge HUD: shown while a challenge is played (and the game interface is not blocked); its button
// plates follow the environment skin like the game HUD's.
class ChallengeGameUiView : public engine::Cloneable<ChallengeGameUiView, GameUiView>,
                            public IAnyLevelTypeListener,
                            public IAnySkinSelectedListener {
public:
    ChallengeGameUiView() = default;
    ChallengeGameUiView(const ChallengeGameUiView& other) : Cloneable(other) {}

    // The plates, found by name below the view ("Background").
    std::vector<engine::Image*> ButtonBackgrounds;
    static constexpr const char* BackgroundName = "Background";

    void Link(Contexts& contexts, GameEntity& entity) override;
    bool IsVisible() const override;
    void OnAnyLevelType(GameEntity& entity, const std::string& value) override;
    void OnAnySkinSelected(GameEntity& entity, const std::string& type, const std::string& id,
                           const std::string& method) override;

protected:
    void Awake() override;
    void RemoveBlockerListeners() override;

private:
    void SetBackgrounds(bool opaque);
};

// The challenge's number on the challenge HUD: "Challenge N".
class CurrentChallengeView : public engine::Cloneable<CurrentChallengeView, engine::Behaviour>,
                             public IAnyCurrentLevelListener {
public:
    CurrentChallengeView() = default;
    CurrentChallengeView(const CurrentChallengeView& other) : Cloneable(other) {}

    void OnAnyCurrentLevel(GameEntity& entity, int32_t value) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Show(int level);
    ecs::EntityHandle<GameEntity> _gameListener;
};

// The give-up button of the challenge HUD: the run counts as failed (a completed challenge stays completed),
// then after an interstitial the normal level comes back with the challenges screen over it.
class ChallengeCancelButton : public engine::Cloneable<ChallengeCancelButton, engine::Behaviour> {
public:
    ChallengeCancelButton() = default;
    ChallengeCancelButton(const ChallengeCancelButton& other) : Cloneable(other) {}

    void Click(UiButtonBase& button);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UiButtonBase* ButtonOf() const;
};

}  // namespace corvane
