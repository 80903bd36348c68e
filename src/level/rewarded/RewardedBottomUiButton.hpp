#pragma once

#include <cstdint>

#include "events/game/IAnyCurrentLevelListener.hpp"
#include "events/game/IAnyLevelFailedListener.hpp"
#include "ui/bottombar/BottomUiButton.hpp"

namespace corvane {

class GameEntity;

// The base of the bottom bar's buttons that grant something for a rewarded video (skip, hints). It listens
// to the level's start and failure through its own listener entity from its start to its destruction, takes
// presses while enabled, and asks for the video of its placement (feature "level"). A press while its video
// is pending is ignored; an answer for a board that is no longer current, or that already has a result,
// grants nothing, and the button is evaluated again as after an unwatched video.
class RewardedBottomUiButton : public BottomUiButton, public IAnyCurrentLevelListener, public IAnyLevelFailedListener {
public:
    static constexpr const char* Feature = "level";

    // Enables the button when the game's state allows its use and no video of its own is pending.
    void UpdateVisible();

    void OnAnyCurrentLevel(GameEntity& entity, int32_t value) override;
    void OnAnyLevelFailed(GameEntity& entity) override;

    bool VideoPending() const { return _videoPending; }

protected:
    RewardedBottomUiButton() = default;
    RewardedBottomUiButton(const RewardedBottomUiButton& other) : BottomUiButton(other) {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The listeners beyond the level's start and failure (the hint views add the hint's).
    virtual void AddListeners(GameEntity& /*listener*/) {}
    virtual void RemoveListeners(GameEntity& /*listener*/) {}
    // Whether the game's state allows a press (the level not failed, for example).
    virtual bool CanUse() const = 0;
    // A press of the button.
    virtual void OnPressed() = 0;
    // Runs once a video asked for by ShowVideo was watched to its end on the board it was asked on.
    virtual void Grant() = 0;

    // Disables the button and asks for the video of `placement`.
    void ShowVideo(const char* placement);
    Contexts& contexts() const;

private:
    void OnClick(UiBottomUiButton& button);
    void ListenToClicks();
    void ReleaseListener();

    GameEntity* _gameListener = nullptr;
    // Counts the boards (every level start is one): an answer compares the board it was asked on.
    uint64_t _board = 0;
    bool _videoPending = false;
};

}  // namespace corvane
