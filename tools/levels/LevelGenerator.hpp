#pragma once

#include "CheckerConfig.hpp"
#include "LevelImage.hpp"
#include "ReferenceBoard.hpp"
#include "ReferenceChecker.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace levels {

// A small fixed pseudo-random sequence (SplitMix64), so that the same plan always gives the same images on
// every machine and standard library.
class GenRandom {
public:
    explicit GenRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // Uniform in 0 .. n - 1 (n > 0).
    int Below(int n);
    double Unit();

private:
    std::uint64_t state_;
};

// What one normal or bonus level should look like; the generator picks the enemy cells and the solution.
struct NormalDesign {
    std::string file;   // path below data/levels
    std::string shape;  // a figure of LevelShapes
    int width = 5;      // figure size before cropping
    int height = 5;
    int budget = 1;              // player moves
    int colours = 1;             // enemy colours
    int seeds = 1;               // enemy cells
    double targetWinRate = 0.3;  // wanted share of random placements that win
    int attempts = 16;           // enemy layouts tried
    std::uint64_t seed = 1;
};

struct NormalResult {
    LevelImage image;
    int boardWidth = 0;
    int boardRows = 0;
    int cells = 0;
    int playerCells = 0;  // when the solution is played
    int bestEnemyCells = 0;
    int randomWins = 0;
    int randomTrials = 0;
    float potential = 0;
    std::vector<int> thresholds;
    bool ok = false;
};

struct ChallengeDesign {
    std::string file;
    std::string shape;
    int width = 6;
    int height = 6;
    int colours = 3;
    int slack = 1;  // moves beyond what the generator's own solution needs
    std::uint64_t seed = 1;
};

struct ChallengeResult {
    LevelImage image;
    int boardWidth = 0;
    int boardRows = 0;
    int cells = 0;
    int colours = 0;
    int solutionMoves = 0;
    int budget = 0;
    std::vector<Tap> solution;
    bool ok = false;
};

// Builds level images from designs: places enemy cells, searches the best placement of the player's blocks
// with the reference checker's spreading, and measures how often a random placement wins.
class LevelGenerator {
public:
    explicit LevelGenerator(CheckerConfig config) : config_(std::move(config)) {}

    NormalResult MakeNormal(const NormalDesign& design) const;
    ChallengeResult MakeChallenge(const ChallengeDesign& design) const;

    static std::vector<NormalDesign> NormalPlan();
    static std::vector<NormalDesign> BonusPlan();
    static std::vector<ChallengeDesign> ChallengePlan();

    // The fewest-colours-first greedy solution of a challenge board (colour numbers per cell, -1 holes).
    static std::vector<Tap> SolveChallenge(std::vector<int> cells, int width, int rows);

private:
    CheckerConfig config_;
};

}  // namespace levels
