#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.hpp"
#include "puzzle/challenges/ChallengeTapList.hpp"
#include "engine/backend/BackendFactory.hpp"

namespace corvane {

// A command line the program refuses: the one-line reason (without the "corvane: " prefix) and the exit code.
class CommandLineError : public std::invalid_argument {
public:
    CommandLineError(const std::string& reason, int exitCode) : std::invalid_argument(reason), exitCode_(exitCode) {}
    int exitCode() const { return exitCode_; }

private:
    int exitCode_;
};

// The program's command line, read once in main. Every flag is one entry of the table in ProgramOptions.cpp,
// which both parses it and writes its line of the usage text; a flag added there appears in both.
struct ProgramOptions {
    // Exit code of a command line that cannot be read (an unknown flag, a missing or malformed value).
    static constexpr int MalformedExitCode = 2;

    bool help = false;      // --help, -h: print the usage and exit 0
    bool headless = false;  // --headless: no window even where a display exists
    int frames = 300;       // --frames N: headless runs (and screenshots) stop after N frames
    bool framesGiven = false;
    int levels = -1;            // --levels N: the automatic player stops after N levels (-1: not bounded)
    int idleSeconds = -1;       // --idle SECONDS: then the idle islands for that much game time (-1: not played)
    long long clockOffset = 0;  // --clock-offset SECONDS: the game's clock starts that far on (or back)
    std::string level;          // --level FILE.png: play this image as the only level
    std::optional<std::vector<engine::Vector2Int>> taps;     // --taps "x,y ...": with --level, tap these instead
    std::optional<std::vector<ChallengeTap>> challengeTaps;  // --taps "x,y,c ...": the moves of a challenge
    bool challenge = false;                                  // --challenge: with --level, the image is a challenge
    int challenges = -1;         // --challenges N: after the levels, unlock and play up to N challenges (-1: none)
    bool challengeList = false;  // --challenges-screen list: the challenge button opens the list screen
    bool autoplay = false;       // --autoplay: the automatic player in a window too
    bool quiet = false;          // --quiet: only the program's own lines, warnings and errors
    std::string screenshot;      // --screenshot FILE: with a window, write frame N (--frames) to FILE and quit
    // --capture-previews: photograph every level into the level selector's preview atlases under --data, then quit
    bool capturePreviews = false;
    std::string prefs;                      // --prefs FILE: the preferences store
    std::string data;                       // --data DIR: the shipped data
    std::vector<std::string> debugOptions;  // --debug-option NAME[=VALUE], repeatable, in the given order
    std::string language;  // --language NAME: the device's language (one of the engine's names); else the locale's
    std::optional<std::pair<int, int>> safeArea;  // --safe-area TOP,BOTTOM: hidden strips in pixels
    std::string remoteConfig;  // --remote-config FILE|URL: the remote values' source (default: the shipped file)
    bool offline = false;      // --offline: the device reports no network
    std::string country;       // --country XX: the device's country (upper case); else the locale's territory
    std::string failPrewarm;   // --fail-prewarm LABEL: the label's first load fails (a download without network)
    std::string deepLink;      // --deep-link URL: the link that opened the app
    std::string ads;           // --ads debug|max: the ad provider (default: the service configuration's)
    // --consent accept|decline-ads|none: how the start-up privacy popups are answered (default: accept headless,
    // none in a window, where the person answers)
    std::string consent;
    // --press NAME, --type NAME=TEXT and --back, repeatable, in command-line order: the scripted steps after
    // loading ("" is the back key, a step with '=' types TEXT into the field NAME).
    std::vector<std::string> presses;
    // --renderer gl|software: what draws the window (default: OpenGL where it can, else the software renderer)
    engine::Renderer renderer = engine::Renderer::Default;

    // Reads the arguments after the program's name. Throws CommandLineError (exit code 2) for an unknown
    // flag, a flag without its value, a number that is not a whole number of at least 0, text that is no
    // tap list or no debug request, a renderer other than gl or software, a language that is not one of the engine's names, a safe area that is not
    // two whole numbers, and --taps or --challenge without --level.
    static ProgramOptions Parse(const std::vector<std::string>& arguments);
    static ProgramOptions Parse(int argc, const char* const* argv);

    // The usage text: a synopsis line, then one line per flag.
    static std::string Usage();
};

}  // namespace corvane
