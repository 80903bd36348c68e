#pragma once

#include "CheckerConfig.hpp"
#include "ReferenceBoard.hpp"

#include <string>
#include <vector>

namespace levels {

// A tap on a board position; on a challenge board it paints with `colour`, or with the colour selected at
// that moment when `colour` is -1 (the first selection comes from the move row, then the last colour used).
struct Tap {
    int x = 0;
    int y = 0;
    int colour = -1;
    bool operator==(const Tap&) const = default;
};

// Parses "x,y x,y ..." (challenge taps may carry a colour: "x,y,c"); std::invalid_argument on bad text.
std::vector<Tap> ParseTaps(const std::string& text);
// The solution cells of a normal board as taps, in their scan order.
std::vector<Tap> SolutionTaps(const ReferenceBoard& board);

// How a played board ended.
enum class PlayState {
    Placing,    // moves remain: the round has not started spreading
    Finished,   // every cell is occupied (normal) or, on a challenge, the board shows one colour
    Stuck,      // spreading claimed nothing while empty cells remained (a pocket): judged as the board stands
    OutOfMoves  // challenge only: every move spent and more than one colour left
};
const char* ToString(PlayState state);

// The star thresholds of a normal board: the player's share, in percent, when the solution is played, and
// per star the whole-percent share that earns it.
struct StarThresholds {
    float potential = 0;
    std::vector<int> required;
};

struct PlayOutcome {
    ReferenceBoard board;  // the final board
    PlayState state = PlayState::Placing;
    int tapsPlaced = 0;   // taps that placed a block (or, on a challenge, started a recolouring)
    int tapsIgnored = 0;  // taps the game would ignore
    int movesLeft = 0;
    int spreadSteps = 0;      // spreading steps until the board was full or stuck
    std::vector<int> counts;  // cells per occupant 0 .. OccupationColors - 1 (normal boards)
    int winner = -1;          // the best occupant; ties go to the higher one (normal boards)
    bool playerWon = false;
    float share = 0;            // player cells / board cells, 0 to 1
    int coverage = 0;           // share in whole percent, halves to the even neighbour
    StarThresholds thresholds;  // normal boards
    int stars = 0;              // normal boards, when the round finished
};

// An independent model of the puzzle's rules, used to check the shipped levels and, later, the game.
class ReferenceChecker {
public:
    // Plays a normal or bonus board: taps place player blocks while moves remain; once the budget is spent,
    // the colours spread one step at a time, lowest occupant first, until the board is full; the round is then
    // judged and the stars counted against the solution's thresholds. std::runtime_error when an occupant has
    // no entry in OccupationColors.
    static PlayOutcome Play(const ReferenceBoard& board, const std::vector<Tap>& taps, const CheckerConfig& config);

    // Plays a challenge board: each tap recolours the region of the tapped cell's colour that is connected to
    // it through side neighbours. Won as soon as the board holds one colour.
    static PlayOutcome PlayChallenge(const ReferenceBoard& board, const std::vector<Tap>& taps);

    // The thresholds from the simulation of the solution.
    static StarThresholds Thresholds(const ReferenceBoard& board, const CheckerConfig& config);

    // Runs the spreading on `cells` (a normal board's cell array) until it is full or stuck; returns the number
    // of steps and sets `stuck`. Allocation-free apart from `scratch`, so the level generator can call it often.
    static int Spread(std::vector<int>& cells, int width, int rows, int occupants, std::vector<int>& scratch,
                      bool& stuck);

    // Whole percent of a share, halves to the even neighbour.
    static int RoundHalfEven(float value);

    // The text form the command line prints.
    static std::string Report(const PlayOutcome& outcome);
};

}  // namespace levels
