/*
 * Turns level designs into finished level images, together with the measurements that describe
 * them. The plan functions compute designs from fixed formulas; MakeNormal and MakeChallenge
 * rasterise a design's figure, draw random layouts from the design's own seed and keep one that
 * qualifies. A normal board is judged by spreading placements through an Evaluator, a challenge
 * board by the length of its greedy solution. The steps of one design share a random sequence, so
 * adding, removing or reordering a draw changes the resulting images.
 */
#include "LevelGenerator.hpp"

#include "LevelShapes.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace levels {

std::uint64_t GenRandom::Next() {
    // The state only steps by a constant and the mixing works on a copy, so the position depends
    // on the seed and the number of calls.
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int GenRandom::Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

// Keeps the upper 53 bits, as many as a double holds exactly, and divides by 2^53. The largest
// result is (2^53 - 1) / 2^53, so 1.0 itself is not reached.
double GenRandom::Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

namespace {

// Steps to the four side neighbours as (dx, dy). MakeChallenge picks one by a random index, so
// reordering the rows changes the generated boards.
constexpr int kOffsets[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// Plays a placement on a normal board's cells and returns (player cells, best enemy cells).
struct Evaluator {
    const std::vector<int>& base;
    int width;
    int rows;
    int occupants;
    // Reused by successive runs to spare allocations. The const methods write here, so two threads
    // must not share one Evaluator.
    mutable std::vector<int> work;
    mutable std::vector<int> scratch;

    std::pair<int, int> Run(const std::vector<int>& placement) const {
        work = base;
        for (const int i : placement) {
            work[static_cast<std::size_t>(i)] = 0;
        }
        bool stuck = false;
        ReferenceChecker::Spread(work, width, rows, occupants, scratch, stuck);
        // One slot per occupant, so occupant numbers must stay below 16. Negative values are cells
        // nobody holds and are left out.
        int counts[16] = {};
        for (const int v : work) {
            if (v >= 0) {
                ++counts[v];
            }
        }
        // The rival is the strongest single enemy, not all of them together: counts of 10, 8 and 7
        // return (10, 8), which is a win for the player.
        int enemy = 0;
        for (int o = 1; o < occupants; ++o) {
            enemy = std::max(enemy, counts[o]);
        }
        return {counts[0], enemy};
    }
    // Margin first (positive wins), then the player's own count.
    long Score(const std::vector<int>& placement) const {
        const auto [p, e] = Run(placement);
        // The factor keeps the margin dominant while the player holds fewer than 1000 cells: 12
        // against 9 scores 3012 and beats 14 against 12 with 2014. A 10 to 10 tie scores 10, so a
        // positive score does not prove a win.
        return static_cast<long>(p - e) * 1000 + p;
    }
};

// Climbs from three starts, one greedy and two random, and returns the best placement found, which
// need not be the optimum. The list of empties must hold at least budget cells, or there is
// nothing left to pick.
std::vector<int> SearchSolution(const Evaluator& ev, const std::vector<int>& empties, int budget, GenRandom& rng) {
    std::vector<int> best;
    long bestScore = -1000000000;
    auto localSearch = [&](std::vector<int> placement) {
        long score = ev.Score(placement);
        // Each pass offers every free cell to every slot. Four passes bound the cost, and a pass
        // without a gain ends the climb early.
        for (int pass = 0; pass < 4; ++pass) {
            bool improved = false;
            for (std::size_t slot = 0; slot < placement.size(); ++slot) {
                for (const int c : empties) {
                    if (std::find(placement.begin(), placement.end(), c) != placement.end()) {
                        continue;
                    }
                    const int old = placement[slot];
                    placement[slot] = c;
                    const long s = ev.Score(placement);
                    if (s > score) {
                        score = s;
                        improved = true;
                    } else {
                        placement[slot] = old;
                    }
                }
            }
            if (!improved) {
                break;
            }
        }
        // On equal scores the earlier start stays, and the greedy one runs first.
        if (score > bestScore) {
            bestScore = score;
            best = placement;
        }
    };
    // Greedy start: each block where it helps most given the ones before.
    std::vector<int> greedy;
    for (int k = 0; k < budget; ++k) {
        long top = -1000000000;
        int pick = -1;
        for (const int c : empties) {
            if (std::find(greedy.begin(), greedy.end(), c) != greedy.end()) {
                continue;
            }
            greedy.push_back(c);
            const long s = ev.Score(greedy);
            greedy.pop_back();
            if (s > top) {
                top = s;
                pick = c;
            }
        }
        greedy.push_back(pick);
    }
    localSearch(greedy);
    for (int restart = 0; restart < 2; ++restart) {
        std::vector<int> pool = empties;
        std::vector<int> start;
        for (int k = 0; k < budget; ++k) {
            // Partial shuffle: slot k swaps with a random slot from k to the end, so with 10 cells
            // and k = 2 the index j lies in 2 .. 9. The first budget entries are therefore
            // distinct cells.
            const int j = k + rng.Below(static_cast<int>(pool.size()) - k);
            std::swap(pool[static_cast<std::size_t>(k)], pool[static_cast<std::size_t>(j)]);
            start.push_back(pool[static_cast<std::size_t>(k)]);
        }
        localSearch(start);
    }
    std::sort(best.begin(), best.end());
    return best;
}

int RandomWins(const Evaluator& ev, const std::vector<int>& empties, int budget, int trials, GenRandom& rng) {
    // Not reset between trials: the partial shuffle makes a fresh random choice from whatever
    // order the last trial left.
    std::vector<int> pool = empties;
    std::vector<int> placement(static_cast<std::size_t>(budget));
    int wins = 0;
    for (int t = 0; t < trials; ++t) {
        for (int k = 0; k < budget; ++k) {
            const int j = k + rng.Below(static_cast<int>(pool.size()) - k);
            std::swap(pool[static_cast<std::size_t>(k)], pool[static_cast<std::size_t>(j)]);
            placement[static_cast<std::size_t>(k)] = pool[static_cast<std::size_t>(k)];
        }
        const auto [p, e] = ev.Run(placement);
        // A tie counts as a loss, the same rule MakeNormal applies to the solution.
        wins += p > e ? 1 : 0;
    }
    return wins;
}

// Labels the 4-connected one-colour regions of a challenge board; returns the number of regions.
int LabelRegions(const std::vector<int>& cells, int width, int rows, std::vector<int>& label) {
    label.assign(cells.size(), -1);
    int next = 0;
    std::vector<int> stack;
    for (int i = 0; i < width * rows; ++i) {
        if (cells[static_cast<std::size_t>(i)] < 0 || label[static_cast<std::size_t>(i)] >= 0) {
            continue;
        }
        label[static_cast<std::size_t>(i)] = next;
        stack.assign(1, i);
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            for (const auto& d : kOffsets) {
                const int nx = c % width + d[0];
                const int ny = c / width + d[1];
                // Checked in x and y before the index is formed, as index arithmetic alone would
                // join the right edge to the next row.
                if (nx < 0 || ny < 0 || nx >= width || ny >= rows) {
                    continue;
                }
                const int j = ny * width + nx;
                if (label[static_cast<std::size_t>(j)] < 0 &&
                    cells[static_cast<std::size_t>(j)] == cells[static_cast<std::size_t>(i)]) {
                    // Labelled when pushed, not when popped, so no cell enters the stack twice.
                    label[static_cast<std::size_t>(j)] = next;
                    stack.push_back(j);
                }
            }
        }
        ++next;
    }
    return next;
}

}  // namespace

// Repeats one greedy step until a single colour is left: label the regions, choose a region and
// its new colour, repaint. Touching regions differ in colour by construction, so each move joins
// at least one other region and the number of regions falls. The result solves the board but is
// not necessarily the shortest way.
std::vector<Tap> LevelGenerator::SolveChallenge(std::vector<int> cells, int width, int rows) {
    std::vector<Tap> moves;
    std::vector<int> label;
    while (true) {
        std::set<int> colours;
        for (const int v : cells) {
            if (v >= 0) {
                colours.insert(v);
            }
        }
        if (colours.size() <= 1) {
            return moves;
        }
        const int regions = LabelRegions(cells, width, rows, label);
        std::vector<int> first(static_cast<std::size_t>(regions), -1);
        std::vector<int> size(static_cast<std::size_t>(regions), 0);
        std::vector<std::set<int>> neighbours(static_cast<std::size_t>(regions));
        for (int i = 0; i < width * rows; ++i) {
            const int r = label[static_cast<std::size_t>(i)];
            if (r < 0) {
                continue;
            }
            // The lowest index stands for the region: its colour is looked up there and the tap is
            // placed there.
            if (first[static_cast<std::size_t>(r)] < 0) {
                first[static_cast<std::size_t>(r)] = i;
            }
            ++size[static_cast<std::size_t>(r)];
            for (const auto& d : kOffsets) {
                const int nx = i % width + d[0];
                const int ny = i / width + d[1];
                if (nx < 0 || ny < 0 || nx >= width || ny >= rows) {
                    continue;
                }
                const int o = label[static_cast<std::size_t>(ny * width + nx)];
                if (o >= 0 && o != r) {
                    neighbours[static_cast<std::size_t>(r)].insert(o);
                }
            }
        }
        // The move that merges the most neighbouring regions, then the most cells.
        int bestRegion = -1;
        int bestColour = -1;
        int bestMerged = -1;
        int bestCells = -1;
        for (int r = 0; r < regions; ++r) {
            std::map<int, std::pair<int, int>> byColour;  // colour -> (regions, cells)
            for (const int o : neighbours[static_cast<std::size_t>(r)]) {
                auto& e = byColour[cells[static_cast<std::size_t>(first[static_cast<std::size_t>(o)])]];
                e.first += 1;
                e.second += size[static_cast<std::size_t>(o)];
            }
            for (const auto& [colour, merged] : byColour) {
                // Joining 3 regions with 4 cells beats joining 2 regions with 9. On a full tie the
                // lower region number, then the lower colour, stays, which keeps the result
                // repeatable.
                if (merged.first > bestMerged || (merged.first == bestMerged && merged.second > bestCells)) {
                    bestMerged = merged.first;
                    bestCells = merged.second;
                    bestRegion = r;
                    bestColour = colour;
                }
            }
        }
        const int at = first[static_cast<std::size_t>(bestRegion)];
        moves.push_back(Tap{at % width, at / width, bestColour});
        for (int i = 0; i < width * rows; ++i) {
            if (label[static_cast<std::size_t>(i)] == bestRegion) {
                cells[static_cast<std::size_t>(i)] = bestColour;
            }
        }
    }
}

// Tries d.attempts enemy layouts and keeps the one whose random win rate lies closest to the
// target, provided the search finds a winning placement for it. If no layout qualifies, ok stays
// false although the board size and cell count are already set. The config needs an enemy colour
// and an occupation colour for each colour of the design.
NormalResult LevelGenerator::MakeNormal(const NormalDesign& d) const {
    NormalResult result;
    int w = 0;
    int h = 0;
    const std::vector<bool> mask = LevelShapes::Rasterise(LevelShapes::Named(d.shape), d.width, d.height, w, h);
    result.boardWidth = w;
    result.boardRows = h;
    std::vector<int> cellsIdx;
    for (int i = 0; i < w * h; ++i) {
        if (mask[static_cast<std::size_t>(i)]) {
            cellsIdx.push_back(i);
        }
    }
    result.cells = static_cast<int>(cellsIdx.size());
    const int occupants = static_cast<int>(config_.OccupationColors.size());
    GenRandom rng(d.seed);

    struct Candidate {
        std::vector<int> base;
        std::vector<int> solution;
        int player = 0;
        int enemy = 0;
        double rate = 0;
        bool valid = false;
    } chosen;
    double chosenDistance = 1e9;

    for (int attempt = 0; attempt < d.attempts; ++attempt) {
        std::vector<int> base(static_cast<std::size_t>(w * h), ReferenceBoard::kHole);
        for (const int i : cellsIdx) {
            base[static_cast<std::size_t>(i)] = ReferenceBoard::kEmpty;
        }
        std::vector<int> pool = cellsIdx;
        // Later attempts try stronger enemies: from the planned count up to about the budget per colour and more.
        const int most = std::max(d.seeds, d.colours * (d.budget + 1));
        // The cap leaves budget + 1 cells free. On a tiny figure it can turn negative; then no
        // enemy is placed and the test on the free cells below drops the attempt.
        const int seeds = std::min(static_cast<int>(cellsIdx.size()) - d.budget - 1,
                                   d.seeds + (most - d.seeds) * attempt / std::max(1, d.attempts - 1));
        for (int k = 0; k < seeds; ++k) {
            const int j = k + rng.Below(static_cast<int>(pool.size()) - k);
            std::swap(pool[static_cast<std::size_t>(k)], pool[static_cast<std::size_t>(j)]);
            // Every colour gets one cell first, the rest are spread at random.
            const int colour = k < d.colours ? k : rng.Below(d.colours);
            // Colour 0 of the design becomes occupant 1, since 0 is the player.
            base[static_cast<std::size_t>(pool[static_cast<std::size_t>(k)])] = colour + 1;
        }
        std::vector<int> empties;
        for (const int i : cellsIdx) {
            if (base[static_cast<std::size_t>(i)] == ReferenceBoard::kEmpty) {
                empties.push_back(i);
            }
        }
        if (static_cast<int>(empties.size()) <= d.budget) {
            continue;
        }
        const Evaluator ev{base, w, h, occupants, {}, {}};
        const std::vector<int> solution = SearchSolution(ev, empties, d.budget, rng);
        const auto [p, e] = ev.Run(solution);
        // The search maximises the score but cannot promise a win, and a tie is not enough.
        if (p <= e) {
            continue;
        }
        const double rate = RandomWins(ev, empties, d.budget, 300, rng) / 300.0;
        // A layout almost no placement wins is more frustrating than hard: keep it only when nothing else fits.
        const double distance = std::fabs(rate - d.targetWinRate) + (rate < 0.01 ? 0.2 : 0.0);
        if (distance < chosenDistance) {
            chosenDistance = distance;
            chosen = Candidate{base, solution, p, e, rate, true};
        }
    }
    if (!chosen.valid) {
        return result;
    }

    // The picture: board rows, then the move row with the budget in the player colour, centred.
    LevelImage image(w, h + 1, Rgba{0, 0, 0, 0});
    for (int i = 0; i < w * h; ++i) {
        const int v = chosen.base[static_cast<std::size_t>(i)];
        if (v == ReferenceBoard::kEmpty) {
            image.Set(i % w, i / w, ToPixel(config_.EmptyColor));
        } else if (v >= 1) {
            image.Set(i % w, i / w, ToPixel(config_.EnemyColors[static_cast<std::size_t>(v - 1)]));
        }
    }
    // Painted after the empty cells, because a solution cell is empty in the layout but takes the
    // player colour in the picture.
    for (const int i : chosen.solution) {
        image.Set(i % w, i / w, ToPixel(config_.PlayerColor));
    }
    // A width of 9 and a budget of 4 start at 2 and fill pixels 2 to 5.
    const int start = std::max(0, (w - d.budget) / 2);
    for (int k = 0; k < d.budget && start + k < w; ++k) {
        image.Set(start + k, h, ToPixel(config_.PlayerColor));
    }

    const Evaluator ev{chosen.base, w, h, occupants, {}, {}};
    std::vector<int> empties;
    for (const int i : cellsIdx) {
        if (chosen.base[static_cast<std::size_t>(i)] == ReferenceBoard::kEmpty) {
            empties.push_back(i);
        }
    }
    // A separate sequence makes the reported win count independent of the draws that selected the
    // layout and of how many draws the search used.
    GenRandom measure(d.seed ^ 0x5DEECE66Dull);
    result.randomTrials = 1000;
    result.randomWins = RandomWins(ev, empties, d.budget, result.randomTrials, measure);
    // Reads the picture back, so the thresholds describe the level as the picture encodes it. This
    // has to happen before the image is moved into the result.
    const ReferenceBoard board = ReferenceBoard::FromImage(image, config_, LevelKind::Normal);
    const StarThresholds t = ReferenceChecker::Thresholds(board, config_);
    result.potential = t.potential;
    result.thresholds = t.required;
    result.playerCells = chosen.player;
    result.bestEnemyCells = chosen.enemy;
    result.image = std::move(image);
    result.ok = true;
    return result;
}

// Draws up to 40 random boards and returns the first that uses all its colours and whose greedy
// solution fits the move row. If none does, the result keeps its defaults with ok false.
// EnemyColors must have at least d.colours entries.
ChallengeResult LevelGenerator::MakeChallenge(const ChallengeDesign& d) const {
    ChallengeResult result;
    int w = 0;
    int h = 0;
    const std::vector<bool> mask = LevelShapes::Rasterise(LevelShapes::Named(d.shape), d.width, d.height, w, h);
    GenRandom rng(d.seed);
    for (int attempt = 0; attempt < 40; ++attempt) {
        std::vector<int> cells(static_cast<std::size_t>(w * h), -1);
        for (int i = 0; i < w * h; ++i) {
            if (mask[static_cast<std::size_t>(i)]) {
                cells[static_cast<std::size_t>(i)] = rng.Below(d.colours);
            }
        }
        // Let neighbours share colours, so the board shows patches rather than noise.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < w * h; ++i) {
                if (cells[static_cast<std::size_t>(i)] < 0 || rng.Unit() > 0.55) {
                    continue;
                }
                const auto& o = kOffsets[rng.Below(4)];
                const int nx = i % w + o[0];
                const int ny = i / w + o[1];
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && cells[static_cast<std::size_t>(ny * w + nx)] >= 0) {
                    cells[static_cast<std::size_t>(i)] = cells[static_cast<std::size_t>(ny * w + nx)];
                }
            }
        }
        // Number the colours by first appearance, so colour k is EnemyColors[k].
        std::vector<int> order;
        for (int& v : cells) {
            if (v < 0) {
                continue;
            }
            // Values 2, 0, 2, 1 give order {2, 0, 1} and become 0, 1, 0, 2.
            auto it = std::find(order.begin(), order.end(), v);
            if (it == order.end()) {
                order.push_back(v);
                it = order.end() - 1;
            }
            v = static_cast<int>(it - order.begin());
        }
        // The draw or the copying may have lost a colour; such a board is dropped and a new one
        // drawn.
        if (static_cast<int>(order.size()) != d.colours) {
            continue;
        }
        const std::vector<Tap> solution = SolveChallenge(cells, w, h);
        // Each move takes one pixel of the move row, so the width is the upper limit: a width of 6
        // with 5 moves and a slack of 2 gives 6, not 7.
        const int budget = std::min(w, static_cast<int>(solution.size()) + d.slack);
        // Drops a board that needs more moves than the row can hold. Ruling out the empty solution
        // also lets the move row read its first move.
        if (solution.empty() || static_cast<int>(solution.size()) > budget) {
            continue;
        }
        LevelImage image(w, h + 1, Rgba{0, 0, 0, 0});
        for (int i = 0; i < w * h; ++i) {
            const int v = cells[static_cast<std::size_t>(i)];
            if (v >= 0) {
                image.Set(i % w, i / w, ToPixel(config_.EnemyColors[static_cast<std::size_t>(v)]));
            }
        }
        // The move row: the first move's colour is selected at the start, every further move a white pixel,
        // the rest black.
        for (int x = 0; x < w; ++x) {
            Rgba p{0, 0, 0, 255};
            if (x == 0) {
                p = ToPixel(config_.EnemyColors[static_cast<std::size_t>(solution.front().colour)]);
            } else if (x < budget) {
                p = Rgba{255, 255, 255, 255};
            }
            image.Set(x, h, p);
        }
        result.image = std::move(image);
        result.boardWidth = w;
        result.boardRows = h;
        result.cells = static_cast<int>(std::count_if(cells.begin(), cells.end(), [](int v) { return v >= 0; }));
        result.colours = d.colours;
        result.solutionMoves = static_cast<int>(solution.size());
        result.budget = budget;
        result.solution = solution;
        result.ok = true;
        return result;
    }
    return result;
}

std::vector<NormalDesign> LevelGenerator::NormalPlan() {
    static const char* kShapes[] = {"heart",    "house",     "tree",     "fish",     "star",      "mushroom", "ring",
                                    "arrow",    "cat",       "ghost",    "letter-t", "hourglass", "rocket",   "window",
                                    "crescent", "butterfly", "letter-u", "pyramid",  "checker",   "letter-h", "wave",
                                    "stairs",   "disc",      "plus",     "diamond"};
    constexpr int kCount = 50;
    std::vector<NormalDesign> plan;
    for (int i = 0; i < kCount; ++i) {
        NormalDesign d;
        char name[64];
        std::snprintf(name, sizeof name, "normal/level_%02d.png", i + 1);
        d.file = name;
        d.seed = 0xC0FFEE00ull + static_cast<std::uint64_t>(i) * 7919;
        // Kept apart from the sequence MakeNormal starts from d.seed, so the size variations and
        // the enemy layout do not use the same draws.
        GenRandom jitter(d.seed * 31 + 7);
        if (i < 3) {
            // Gentle first levels: a plain figure, one enemy, one or two blocks, and most placements win.
            static const char* kTutorial[] = {"square", "plus", "diamond"};
            d.shape = kTutorial[i];
            d.width = i < 2 ? 5 : 6;
            d.height = i < 2 ? 5 : 6;
            d.budget = i < 2 ? 1 : 2;
            d.colours = 1;
            d.seeds = i < 2 ? 1 : 2;
            d.targetWinRate = 0.75;
            plan.push_back(d);
            continue;
        }
        const double t = i / double(kCount - 1);
        // 25 figures serve 47 levels, so i = 28 starts the list again with the figure of i = 3.
        d.shape = kShapes[(i - 3) % (sizeof kShapes / sizeof kShapes[0])];
        // Below(3) - 1 shifts by -1, 0 or 1. For i = 24, t is about 0.49, so the width is 5 + 3
        // plus the shift, thus 7 to 9.
        d.width = std::clamp(5 + static_cast<int>(std::lround(7 * t)) + jitter.Below(3) - 1, 5, 12);
        d.height = std::clamp(5 + static_cast<int>(std::lround(9 * t)) + jitter.Below(3) - 1, 5, 14);
        d.budget = std::clamp(1 + static_cast<int>(std::lround(5 * t)) + jitter.Below(3) - 1, 1, 6);
        if (i == 21) {
            d.budget = 2;  // the board display treats this level's two moves in its own way
        }
        d.budget = std::min(d.budget, d.width);
        if (i < 8) {
            d.colours = 1;
        } else if (i < 30) {
            d.colours = i % 5 == 0 ? 1 : 2;
        } else {
            d.colours = i % 3 == 0 ? 2 : 3;
        }
        // A budget of 3 with 2 colours gives 4 or 5 enemy cells; the maximum keeps at least one
        // cell per colour.
        d.seeds = std::max(d.colours, d.budget + d.colours - 1 + jitter.Below(2));
        // Falls from about 0.33 at i = 3 to 0.05 at the last level.
        d.targetWinRate = 0.35 - 0.3 * t;
        plan.push_back(d);
    }
    return plan;
}

std::vector<NormalDesign> LevelGenerator::BonusPlan() {
    static const char* kShapes[] = {"star", "heart", "butterfly", "rocket", "cat", "fish"};
    std::vector<NormalDesign> plan;
    for (int b = 0; b < 6; ++b) {
        NormalDesign d;
        char name[64];
        std::snprintf(name, sizeof name, "bonus/bonus_%02d.png", b + 1);
        d.file = name;
        d.seed = 0xB0B05000ull + static_cast<std::uint64_t>(b) * 104729;
        // A bonus level follows 7b + 7 normal levels and is a little harder than its neighbours.
        const double t = std::min(1.0, (7 * b + 9) / 49.0);
        d.shape = kShapes[b];
        d.width = std::clamp(6 + static_cast<int>(std::lround(6 * t)), 6, 12);
        d.height = std::clamp(6 + static_cast<int>(std::lround(8 * t)), 6, 14);
        d.budget = std::clamp(2 + b / 2, 1, 6);
        d.colours = b < 2 ? 2 : 3;
        d.seeds = d.budget + d.colours;
        d.targetWinRate = 0.2 - 0.15 * t;
        plan.push_back(d);
    }
    return plan;
}

std::vector<ChallengeDesign> LevelGenerator::ChallengePlan() {
    static const char* kShapes[] = {"square", "disc",  "diamond", "heart", "plus",
                                    "square", "house", "ring",    "star",  "square"};
    std::vector<ChallengeDesign> plan;
    for (int c = 0; c < 10; ++c) {
        ChallengeDesign d;
        char name[64];
        std::snprintf(name, sizeof name, "challenge/challenge_%02d.png", c + 1);
        d.file = name;
        d.shape = kShapes[c];
        // Each width is used twice, the second time one row taller: 6x6, 6x7, 7x7, up to 10x11.
        d.width = 6 + c / 2;
        d.height = 6 + c / 2 + c % 2;
        d.colours = 3 + c / 4;
        // The spare moves shrink from 2 to 0; with 0 the player has no more moves than the greedy
        // solution takes.
        d.slack = c < 3 ? 2 : (c < 7 ? 1 : 0);
        d.seed = 0xF100D000ull + static_cast<std::uint64_t>(c) * 1299709;
        plan.push_back(d);
    }
    return plan;
}

}  // namespace levels
