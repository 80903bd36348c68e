#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "puzzle/autoplay/LevelResult.hpp"

namespace engine {
class Sprite;
}

namespace corvane {

class LevelEndPopupView;
class UiButton;

class Contexts;
class GameEntity;

// Plays the puzzle by itself, the way a person would: it presses play on the main menu (StartRound), taps
// cells through the engine's pointer input at the cell's projected position on screen (so every tap takes
// the real path: event system, board camera, cell view), waits for the level's end and continues through
// LevelService: the next level after a win, the same level again after a loss. It stands in for the level
// popups, which would otherwise offer those two moves.
//
// Strategy: the board's solution cells (QorTutorialDrag, the player-coloured cells of the level image), then,
// should moves remain, the other empty cells in scan order. Given taps replace the strategy on every board.
//
// It is an engine behaviour on an object of its own; each frame's Update looks at the Game context and acts.
// It never quits the program itself: whoever runs the frames stops once it is Done.
class AutoPlayer : public engine::Behaviour {
public:
    enum class State {
        Starting,
        WaitBoard,
        Tapping,
        WaitResult,
        Continue,
        PressContinue,
        Continuing,
        PressSelector,
        PickBonus,
        PickedBonus,
        Done
    };

    struct Options {
        // Stop after this many results (no bound when negative); the player is then Done.
        int maxLevels = -1;
        // Game seconds from one tap to the next: a person's pace, a little over a block's drop, so that every
        // block has landed before the next tap.
        double tapInterval = 0.35;
        // Taps for every board instead of the strategy.
        std::optional<std::vector<engine::Vector2Int>> taps;
        // A level image that replaces the configuration's level list: the run plays it as level 1.
        std::shared_ptr<engine::Sprite> level;
        // Called with every result.
        std::function<void(const LevelResult&)> onResult;
        // Makes the move after a result instead of the level popup's Continue when it returns true (the open
        // popups are then closed); when it is not set or returns false, the player presses the popup's Continue.
        std::function<bool(const LevelResult&)> continueWith;
        // Called with the button's and the popup's (or screen's) names after each press: a popup's Continue, and
        // on the way to a bonus level its selector button and the bonus item.
        std::function<void(const std::string& button, const std::string& popup)> onPress;
        // After a won level, an unlocked bonus level without stored stars is played next, as a person reaches
        // it: the complete popup's selector button, then that bonus level's item in the selector.
        bool bonusThroughSelector = true;
    };

    explicit AutoPlayer(Options options);

    State state() const { return _state; }
    const std::vector<LevelResult>& results() const { return _results; }
    // True when the run ended on a board that could not finish (unfinished or stuck).
    bool failed() const { return _failed; }

    // The level popup whose Continue answers a press now, or null.
    static LevelEndPopupView* AnsweringPopup();
    // Starts bonus level `bonusIndex` the way the level selector does: the puzzle's type "Bonus", the bonus
    // index and the level request.
    static void StartBonusLevel(int bonusIndex);
    // The first unlocked bonus level with no stored stars that the selector lists, or -1.
    static int BonusToPlay(Contexts& contexts);
    // One tap at the screen position of board position `cell`, through the board camera; false when there is
    // no camera.
    static bool Tap(Contexts& contexts, engine::Vector2Int cell);

protected:
    void Update() override;

private:
    void Starting(Contexts& contexts);
    void WaitBoard(Contexts& contexts);
    void Tapping(Contexts& contexts);
    void WaitResult(Contexts& contexts);
    bool PressPlayOnMenu(Contexts& contexts);
    bool BoardReady(Contexts& contexts);
    void PlanTaps(Contexts& contexts);
    void Report(Contexts& contexts, const std::string& outcome);
    void PressContinue(Contexts& contexts);
    // Presses the level-end reward's video offer when it is open and a video is ready (once per level's end),
    // or holds Continue back while that video runs; false when Continue may be pressed.
    bool TakeBonusOffer(Contexts& contexts, LevelEndPopupView& popup);
    // Answers a full progress-skin bar: takes the skin (a video), or declines it once taking has failed;
    // false when no bar waits for an answer.
    bool AnswerSkinOffer();
    static bool Pressable(const UiButton* button);
    static bool Press(const UiButton& button);
    void Continuing(Contexts& contexts);
    void PressSelector(Contexts& contexts);
    void PickBonus(Contexts& contexts);
    void PickedBonus(Contexts& contexts);
    bool AllPlayed() const;
    int EmptyCells(Contexts& contexts);

    Options _options;
    State _state = State::Starting;
    std::vector<LevelResult> _results;
    bool _failed = false;

    int _boardStart = -1;           // TotalLevels of the last level start seen
    bool _boardSeen = false;        // that start's board is still to be played
    int _readyFrames = 0;           // frames the new board has been ready
    int _playPressedFrame = -1000;  // the frame Play was last pressed in (the press lands in the next one)
    static constexpr int PlayPressInterval = 30;
    std::vector<engine::Vector2Int> _plan;
    std::size_t _nextTap = 0;
    int _tapsMade = 0;
    engine::Vector2Int _lastTap;
    int _movesBeforeTap = 0;
    bool _checkLastTap = false;
    double _lastTapAt = 0.0;
    LevelResult _current;
    int _pressedFrame = -1000;  // the frame the popup's Continue was last pressed in
    int _bonusToPick = -1;      // the bonus level the selector's item is pressed for
    static constexpr int PressRetryFrames = 60;
    bool _bonusPressed = false;  // the reward's offer was pressed at this level's end
    int _skinTakeFrame = -1;     // the frame the progress skin's take was pressed in at this level's end
    int _settleFrames = 0;
    static constexpr int SettleFrames = 3;
    float _durationAtStart = 0.0f;
    double _idleSince = 0.0;  // game time since which nothing moved on the board
    int _progressFlips = 0;   // QorFlipCount when the empty cells last changed
    int _emptyAtProgress = -1;
};

}  // namespace corvane
