#pragma once

#include <string>
#include <vector>

#include "engine/backend/BackendFactory.hpp"

namespace corvane {

struct ProgramOptions;

// Exit codes of the program.
enum ExitCode : int {
    ExitSuccess = 0,
    // A given file, the shipped data or the last save failed: the reason is printed.
    ExitFailure = 1,
    ExitMalformedCommandLine = 2,
    // The automatic player could not play (a given level left unfinished).
    ExitUnfinished = 3,
    // A scripted press (--press, --back) was still waiting when the frames ran out.
    ExitNothingToPress = 4,
};

// What one run does, decided from the command line and whether a window opened: the clock, the automatic
// player and what bounds it, the frame budget and the preferences store.
struct RunPlan {
    // Frames that one level may take at most on the automatic player's clock (ten minutes of game time), so
    // that a headless run bounded by levels always ends.
    static constexpr int FramesPerLevelAtMost = 60 * 600;

    bool window = false;               // a window paced on the real clock; else stepped frames of 1/60 s, unpaced
    bool autoplay = false;             // the automatic player plays (else a person, with the level-continue stand-in)
    std::vector<std::string> presses;  // scripted presses after loading, in order ("" is the back key)
    bool singleLevel = false;          // a given image is the only level
    int maxLevels = -1;                // the automatic player stops after this many levels (-1: not bounded)
    int idleSeconds = -1;              // then the idle islands are played this long (-1: not played)
    int challenges = -1;               // then up to this many challenges are unlocked and played (-1: none)
    int frameBudget = -1;              // the run stops after this many frames (-1: when the game quits)
    // The preferences store's file: empty for the per-user store; a scratch store of the run's own when
    // scratchPrefs (a given image never touches the player's progress, --prefs or not).
    std::string prefs;
    bool scratchPrefs = false;
    std::string screenshot;   // with a window: written at frame screenshotFrame, then the game quits
    int screenshotFrame = 0;  // 0: the idle islands' last frame of play, while the world is still open
    // With a window: the level selector's previews are captured (the main menu's Play pressed first), then
    // the run ends; on the stepped clock, with a scratch preferences store.
    bool capturePreviews = false;
    std::string startLine;  // the "Corvane: starting ..." line
    // Not empty: the run cannot start as asked (printed, exit ExitFailure).
    std::string refusal;
};

// The backend the command line asks for: none with --headless; a window, else headless; with --screenshot
// the offscreen driver where no display opens.
engine::BackendRequest BackendRequestFor(const ProgramOptions& options);

// The run, given the options and whether the backend has a window.
RunPlan PlanRun(const ProgramOptions& options, bool window);

}  // namespace corvane
