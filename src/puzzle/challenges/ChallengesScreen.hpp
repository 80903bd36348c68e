#pragma once

#include <vector>

#include "engine/Behaviour.hpp"
#include "ui/modal/ModalUiScreen.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace corvane {

class GameEntity;
class UiButtonBase;

// The challenges screen: one row per challenge with its number and state, and its button: Unlock (with the
// cost) for an Available challenge, Play for an Unlocked, Failed or Completed one; an Unavailable one names
// the level it opens at. Built afresh whenever it shows and after every press.
class ChallengesScreen : public engine::Cloneable<ChallengesScreen, ModalUiScreen> {
public:
    ChallengesScreen() = default;
    ChallengesScreen(const ChallengesScreen& other) : Cloneable(other) {}

    static constexpr const char* ListName = "List";
    static constexpr float RowHeight = 130.0f;

    static void BuildPrefab(engine::GameObject& root);

    void Show(Callback callback = nullptr) override;
    // The rows' buttons: unlock or play challenge `number`.
    void Press(int number);
    // Rebuilds the rows from the challenges' states.
    void Rebuild();

    const std::vector<engine::GameObject*>& rows() const { return _rows; }

private:
    std::vector<engine::GameObject*> _rows;
};

// The HUD's challenge button: opens the challenges screen on the Normal challenges.
class OpenChallengesButton : public engine::Cloneable<OpenChallengesButton, engine::Behaviour> {
public:
    OpenChallengesButton() = default;
    OpenChallengesButton(const OpenChallengesButton& other) : Cloneable(other) {}

    void Open(UiButtonBase& button);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvane
