#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "puzzle/challenges/ChallengeTapList.hpp"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace corvane {

class ChallengeScreenView;
class Contexts;

// How one challenge run ended, as the automatic player saw it.
struct ChallengeResult {
    int challenge = 0;  // 0-based
    bool won = false;
    int movesLeft = 0;
    float seconds = 0.0f;  // play time of the run in game seconds
    int coins = 0;         // coins paid for the run (0 when lost)
    int balance = 0;       // the "GC" balance after it
    std::string board;     // the final board (BoardText)

    // "level 3, Challenge: won, 2 moves left, 4.50 s"
    std::string Line() const;
};

// Plays challenges by itself, the way a person would: for every move it waits until no cell is recolouring
// any more (a tap while two colours spread would be ignored), picks the move's colour on the palette and taps
// the cell, both through the engine's pointer input; with unlockWithCoins it reaches each challenge
// through the challenges screen. A won run goes on through the complete popup (its reward
// paid, its Continue pressed); a lost one ends the run.
class ChallengeAutoPlayer : public engine::Behaviour {
public:
    enum class State { Waiting, Screen, Unlocking, Starting, WaitBoard, Picking, Tapping, WaitResult, Popup, Done };

    struct Options {
        // The challenges to play, in order (one for a single image).
        std::vector<int> challenges;
        // Go the way a person does: open the challenges screen with the HUD's button, open the challenge's
        // group (on the list screen: bring its cell into view), press Unlock (paying its coins) and then Play
        // (else the challenge is played as unlocked).
        bool unlockWithCoins = false;
        // A challenge image that replaces the first challenge's.
        std::shared_ptr<engine::Sprite> image;
        // The moves of every run instead of the solution.
        std::optional<std::vector<ChallengeTap>> taps;
        // The shipped solution of a challenge.
        std::function<std::vector<ChallengeTap>(int challenge)> solution;
        // Whether the player may begin (for example once the level player is done).
        std::function<bool()> canStart;
        std::function<void(const ChallengeResult&)> onResult;
        // Called with a line when a challenge cannot be played (not yet available, not affordable).
        std::function<void(const std::string&)> onSkip;
    };

    explicit ChallengeAutoPlayer(Options options);

    State state() const { return _state; }
    const std::vector<ChallengeResult>& results() const { return _results; }

    // A tap at the screen position of a world point, through the board camera; false without a camera.
    static bool TapWorld(Contexts& contexts, engine::Vector3 world);

protected:
    void Update() override;

private:
    bool Ready(Contexts& contexts) const;
    void Begin(Contexts& contexts);
    // Steps through the challenges screen (grouped or list) towards the challenge's Play, at most this many.
    static constexpr int MostScreenPresses = 12;
    void ThroughScreen(Contexts& contexts);
    // On the list screen: the cell showing challenge `number` once it is in view (null while it is brought there).
    engine::GameObject* ListCell(ChallengeScreenView& screen, int number);
    void StartRun(int number);
    bool BoardReady(Contexts& contexts) const;
    bool Spreading(Contexts& contexts) const;
    void Pick(Contexts& contexts);
    void TapCell(Contexts& contexts);
    void Finish(Contexts& contexts, bool won);
    // After a win: the complete popup's reward, then its Continue, as a person presses it.
    void Popup(Contexts& contexts);
    void Report();

    Options _options;
    State _state = State::Waiting;
    std::vector<ChallengeResult> _results;
    std::size_t _index = 0;
    std::vector<ChallengeTap> _plan;
    std::size_t _nextTap = 0;
    int _waitFrames = 0;
    // Presses made on the screen for the current challenge (a bound on the way there).
    int _screenPresses = 0;
    // The list screen was moved to the current challenge's cell.
    bool _listPlaced = false;
    int _patience = 0;
    bool _continuePressed = false;
    ChallengeResult _pending;
    int _balanceAtStart = 0;
    float _durationAtStart = 0.0f;
};

}  // namespace corvane
