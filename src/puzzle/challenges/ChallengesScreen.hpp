#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "events/Connection.hpp"
#include "ui/modal/ModalUiScreen.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace corvane {

class GameEntity;
class UiButtonBase;
class UiNotification;

// The challenges screen as a plain list (the second screen asset, "QorChallengesListScreen"; the shipped one
// is the grouped screen): one row per challenge with its number and state, and its button: Unlock (with the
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

// The HUD's challenge button: opens the challenges screen on the Normal challenges; its dot shows while a
// challenge is Available and affordable (checked when it is enabled and at every coin balance change).
class OpenChallengesButton : public engine::Cloneable<OpenChallengesButton, engine::Behaviour> {
public:
    OpenChallengesButton() = default;
    OpenChallengesButton(const OpenChallengesButton& other) : Cloneable(other), Notification(other.Notification) {}

    WidgetRef<UiNotification> Notification;

    void Open(UiButtonBase& button);
    void OpenChallenges();
    void UpdateNotification();
    void OnBalanceChanged(const std::string& id, int32_t balance);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    events::Connection _balance;
    bool _subscribed = false;
};

}  // namespace corvane
