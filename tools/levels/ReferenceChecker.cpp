/*
 * Plays a level from a list of taps and reports the result. ParseTaps or SolutionTaps supplies the
 * taps. Play handles normal boards: it places blocks, then lets Spread fill the board once the
 * budget is spent, and compares the player's coverage with limits that Thresholds derives from the
 * level's own solution. PlayChallenge handles the other kind by flood-filling one region per tap.
 * Both work on a copy of the board held in the outcome, which Report then prints.
 */
#include "ReferenceChecker.hpp"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <stdexcept>

namespace levels {

namespace {

// Up, right, down, left: the order in which cells claim their neighbours.
constexpr int kOffsets[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// Takes the whole word only to name it in the error, so each kind of failure, including an
// overflow inside stol, reaches the caller as invalid_argument.
int ParseInt(const std::string& s, const std::string& whole) {
    if (s.empty()) {
        throw std::invalid_argument("bad tap \"" + whole + "\"");
    }
    std::size_t used = 0;
    long v = 0;
    try {
        v = std::stol(s, &used);
    } catch (const std::exception&) {
        throw std::invalid_argument("bad tap \"" + whole + "\"");
    }
    // stol stops at the first character it can't use: "3a" yields 3 with one character used out of
    // two and is refused here. The range keeps the cast to int lossless.
    if (used != s.size() || v < -1000000 || v > 1000000) {
        throw std::invalid_argument("bad tap \"" + whole + "\"");
    }
    return static_cast<int>(v);
}

}  // namespace

std::vector<Tap> ParseTaps(const std::string& text) {
    std::vector<Tap> taps;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        // Empty pieces are kept, so "3," splits into "3" and "", and ParseInt then rejects the
        // second instead of the comma being overlooked.
        while (true) {
            const auto comma = word.find(',', start);
            parts.push_back(word.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
        if (parts.size() != 2 && parts.size() != 3) {
            throw std::invalid_argument("bad tap \"" + word + "\": expected x,y or x,y,colour");
        }
        Tap t;
        t.x = ParseInt(parts[0], word);
        t.y = ParseInt(parts[1], word);
        if (parts.size() == 3) {
            t.colour = ParseInt(parts[2], word);
            // Negative numbers are refused because PlayChallenge reads a negative colour as "keep
            // the current selection".
            if (t.colour < 0) {
                throw std::invalid_argument("bad tap \"" + word + "\": negative colour");
            }
        }
        taps.push_back(t);
    }
    return taps;
}

std::vector<Tap> SolutionTaps(const ReferenceBoard& board) {
    std::vector<Tap> taps;
    for (const auto& [x, y] : board.Solution()) {
        taps.push_back(Tap{x, y, -1});
    }
    return taps;
}

const char* ToString(PlayState state) {
    switch (state) {
    case PlayState::Placing: return "placing";
    case PlayState::Finished: return "finished";
    case PlayState::Stuck: return "stuck";
    case PlayState::OutOfMoves: return "out-of-moves";
    }
    return "?";
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. nearbyint follows the current
// rounding mode, so the mode is set for the call and then put back for the caller.
int ReferenceChecker::RoundHalfEven(float value) {
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float r = std::nearbyint(value);
    std::fesetround(saved);
    return static_cast<int>(r);
}

// Fills the empty cells in place, one ring per step, and returns the number of steps, including a
// last one that claimed nothing. A board without empty cells returns 0 and is not stuck. The
// scratch vector is only a work buffer and its old content is discarded.
int ReferenceChecker::Spread(std::vector<int>& cells, int width, int rows, int occupants, std::vector<int>& scratch,
                             bool& stuck) {
    stuck = false;
    int steps = 0;
    const int n = width * rows;
    while (std::find(cells.begin(), cells.end(), ReferenceBoard::kEmpty) != cells.end()) {
        // The sources of a step are the cells occupied before it, visited lowest occupant first; a cell
        // claimed during the step has its occupant at once (so a later source skips it) but spreads only in
        // the next step.
        scratch.clear();
        // Lower occupants act first and so win contested cells: in a row holding 0, empty, 1, the
        // player takes the middle cell.
        for (int o = 0; o < occupants; ++o) {
            for (int i = 0; i < n; ++i) {
                if (cells[static_cast<std::size_t>(i)] == o) {
                    scratch.push_back(i);
                }
            }
        }
        ++steps;
        int claimed = 0;
        for (const int src : scratch) {
            const int sx = src % width;
            const int sy = src / width;
            const int occupant = cells[static_cast<std::size_t>(src)];
            for (const auto& d : kOffsets) {
                const int nx = sx + d[0];
                const int ny = sy + d[1];
                if (nx < 0 || ny < 0 || nx >= width || ny >= rows) {
                    continue;
                }
                int& target = cells[static_cast<std::size_t>(ny * width + nx)];
                if (target == ReferenceBoard::kEmpty) {
                    target = occupant;
                    ++claimed;
                }
            }
        }
        // No claim means the remaining empty cells touch no occupant, and since occupied cells
        // never change, another step would do no better. Leaving here is what ends the loop on
        // such a board.
        if (claimed == 0) {
            stuck = true;
            break;
        }
    }
    return steps;
}

// Plays the solution on a separate grid to find the share of the board it wins, then scales that
// share by each configured coverage. The board passed in is not changed.
StarThresholds ReferenceChecker::Thresholds(const ReferenceBoard& board, const CheckerConfig& config) {
    // The simulation board addresses absolute positions; the image width and board rows cover every cell.
    const int columns = board.Width();
    const int rows = board.Rows();
    std::vector<std::int8_t> sim(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), -1);
    std::map<std::int8_t, std::vector<std::pair<int, int>>> frontier;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int v = board.At(x, y);
            if (v == ReferenceBoard::kHole) {
                continue;
            }
            // Keys here are one higher than board values: 0 is empty, 1 the player and 2 the first
            // enemy colour, while holes keep the initial -1.
            const auto key = static_cast<std::int8_t>(v == ReferenceBoard::kEmpty ? 0 : v + 1);
            sim[static_cast<std::size_t>(y * columns + x)] = key;
            if (key >= 1) {
                frontier[key].emplace_back(x, y);
            }
        }
    }
    // Solution cells join the player's sources before the first round, as if all the blocks had
    // landed together.
    for (const auto& [x, y] : board.Solution()) {
        frontier[1].emplace_back(x, y);
        sim[static_cast<std::size_t>(y * columns + x)] = 1;
    }
    std::map<std::int8_t, int> count;
    // Starting cells belong to their owner too, so they are counted before growth is added.
    for (const auto& [key, list] : frontier) {
        count[key] = static_cast<int>(list.size());
    }
    while (!frontier.empty()) {
        // The keys are copied first because the loop below erases entries from the map. They come
        // out in ascending order, which gives the player the first claim in each round.
        std::vector<std::int8_t> keys;
        for (const auto& entry : frontier) {
            keys.push_back(entry.first);
        }
        for (const std::int8_t k : keys) {
            std::vector<std::pair<int, int>> next;
            for (const auto& [cx, cy] : frontier[k]) {
                for (const auto& d : kOffsets) {
                    const int nx = cx + d[0];
                    const int ny = cy + d[1];
                    if (nx >= 0 && nx < columns && ny >= 0 && ny < rows &&
                        sim[static_cast<std::size_t>(ny * columns + nx)] == 0) {
                        sim[static_cast<std::size_t>(ny * columns + nx)] = k;
                        // Collected separately so that a cell claimed now spreads only in the next
                        // round.
                        next.emplace_back(nx, ny);
                        ++count[k];
                    }
                }
            }
            // An occupant that gained nothing can be dropped for good, since claimed cells are
            // never freed again. The outer loop ends once each occupant has run dry.
            if (next.empty()) {
                frontier.erase(k);
            } else {
                frontier[k] = std::move(next);
            }
        }
    }
    StarThresholds out;
    const int cells = board.CellCount();
    const float player = static_cast<float>(count.count(1) ? count[1] : 0);
    // For example, 30 of 40 cells give a potential of 75, and a required coverage of 0.5 then
    // makes 37.5, which rounds to 38. A board without cells gives 0 rather than a division by
    // zero.
    out.potential = cells > 0 ? player / static_cast<float>(cells) * 100.0f : 0.0f;
    for (const float coverage : config.StarRequiredCoverage) {
        out.required.push_back(RoundHalfEven(out.potential * coverage));
    }
    return out;
}

PlayOutcome ReferenceChecker::Play(const ReferenceBoard& board, const std::vector<Tap>& taps,
                                   const CheckerConfig& config) {
    if (board.Kind() != LevelKind::Normal) {
        throw std::invalid_argument("ReferenceChecker::Play: not a normal board");
    }
    const int occupants = static_cast<int>(config.OccupationColors.size());
    for (const int v : board.Cells()) {
        // Checked up front because occupant numbers index the counts further down, and Spread
        // visits only occupants below this limit.
        if (v >= occupants) {
            throw std::runtime_error("occupant " + std::to_string(v) + " has no entry in OccupationColors (" +
                                     std::to_string(occupants) + " entries)");
        }
    }
    PlayOutcome out;
    out.board = board;
    out.movesLeft = board.Moves();
    for (const Tap& t : taps) {
        // A tap on a hole, an occupied cell or a spot outside the board costs no move, and neither
        // does one made after the budget is spent.
        if (out.movesLeft > 0 && out.board.At(t.x, t.y) == ReferenceBoard::kEmpty) {
            out.board.Set(t.x, t.y, 0);
            --out.movesLeft;
            ++out.tapsPlaced;
        } else {
            ++out.tapsIgnored;
        }
    }
    // Uses the original board, not the one with taps placed, so the star limits don't depend on
    // how this round was played.
    out.thresholds = Thresholds(board, config);
    out.counts.assign(static_cast<std::size_t>(occupants), 0);
    // The spreading starts when the block that spent the last move lands; with moves left the round waits.
    if (out.movesLeft > 0 || out.tapsPlaced == 0) {
        // A level with a budget of 0 also ends up here, as no block was placed to start the
        // spreading.
        out.state = PlayState::Placing;
    } else {
        std::vector<int> scratch;
        bool stuck = false;
        out.spreadSteps =
            Spread(out.board.MutableCells(), out.board.Width(), out.board.Rows(), occupants, scratch, stuck);
        out.state = stuck ? PlayState::Stuck : PlayState::Finished;
    }
    for (const int v : out.board.Cells()) {
        if (v >= 0) {
            ++out.counts[static_cast<std::size_t>(v)];
        }
    }
    int best = 0;
    for (int o = 1; o < occupants; ++o) {
        // The >= hands ties to the higher occupant number, so a player level with an enemy loses:
        // counts of 10 and 10 give winner 1.
        if (out.counts[static_cast<std::size_t>(o)] >= out.counts[static_cast<std::size_t>(best)]) {
            best = o;
        }
    }
    const int cells = board.CellCount();
    // Measured against all cells of the board, so cells left empty in a stuck round lower the
    // share.
    out.share = cells > 0 ? static_cast<float>(out.counts[0]) / static_cast<float>(cells) : 0.0f;
    out.coverage = RoundHalfEven(out.share * 100.0f);
    if (out.state != PlayState::Placing) {
        out.winner = best;
        out.playerWon = best == 0;
        // Counts the limits reached: coverage 68 against 38, 60 and 75 gives two stars. The count
        // does not look at playerWon.
        out.stars = static_cast<int>(std::count_if(out.thresholds.required.begin(), out.thresholds.required.end(),
                                                   [&](int r) { return r <= out.coverage; }));
    }
    return out;
}

PlayOutcome ReferenceChecker::PlayChallenge(const ReferenceBoard& board, const std::vector<Tap>& taps) {
    if (board.Kind() != LevelKind::Challenge) {
        throw std::invalid_argument("ReferenceChecker::PlayChallenge: not a challenge board");
    }
    PlayOutcome out;
    out.board = board;
    out.movesLeft = board.Moves();
    const int colours = static_cast<int>(board.ColourOrder().size());
    // The first selection is an enemy-colour index; challenge colours are numbered by first appearance, which
    // the shipped images keep equal to that index.
    int selected = board.InitialColour() >= 0 ? board.InitialColour() : 0;
    // Recomputed from the cells on each call because a fill can remove a colour entirely. Holes
    // are skipped.
    auto distinct = [&]() {
        std::vector<int> seen;
        for (const int v : out.board.Cells()) {
            if (v >= 0 && std::find(seen.begin(), seen.end(), v) == seen.end()) {
                seen.push_back(v);
            }
        }
        return seen.size();
    };
    std::vector<int> stack;
    for (const Tap& t : taps) {
        if (distinct() <= 1) {
            ++out.tapsIgnored;  // already won: the round is over
            continue;
        }
        const int colour = t.colour >= 0 ? t.colour : selected;
        const int old = out.board.At(t.x, t.y);
        // The test for an equal colour also protects the fill below, which would otherwise keep
        // finding the cells it has just painted and never end. A negative old value covers holes
        // and positions outside the board.
        if (old < 0 || colour >= colours || colour == old || out.movesLeft <= 0) {
            ++out.tapsIgnored;
            continue;
        }
        // Updated only once a tap is accepted, so an ignored tap leaves the selection for later
        // taps as it was.
        selected = colour;
        --out.movesLeft;
        ++out.tapsPlaced;
        stack.assign(1, t.y * board.Width() + t.x);
        // Painting a cell before its neighbours are examined doubles as the visited mark, as it no
        // longer equals old.
        out.board.Set(t.x, t.y, colour);
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            for (const auto& d : kOffsets) {
                const int nx = c % board.Width() + d[0];
                const int ny = c / board.Width() + d[1];
                // No bounds test is needed: At returns a hole outside the board, and old is at
                // least 0 here.
                if (out.board.At(nx, ny) == old) {
                    out.board.Set(nx, ny, colour);
                    stack.push_back(ny * board.Width() + nx);
                }
            }
        }
    }
    // Tested before the budget, so a last move that unites the board counts as a win and not as
    // out of moves. A board without coloured cells is finished at once.
    const bool one = distinct() <= 1;
    out.state = one ? PlayState::Finished : (out.movesLeft <= 0 ? PlayState::OutOfMoves : PlayState::Placing);
    out.playerWon = one;
    return out;
}

std::string ReferenceChecker::Report(const PlayOutcome& o) {
    std::ostringstream s;
    s << "board:\n" << o.board.Format();
    s << "state: " << ToString(o.state) << "\n";
    s << "moves: " << o.board.Moves() << " left: " << o.movesLeft << " placed: " << o.tapsPlaced
      << " ignored: " << o.tapsIgnored << "\n";
    // Stops early for challenge boards, because PlayChallenge fills in no counts, steps, shares or
    // stars.
    if (o.board.Kind() == LevelKind::Challenge) {
        s << "winner: " << (o.playerWon ? "player" : "none") << "\n";
        return s.str();
    }
    s << "counts:";
    for (const int c : o.counts) {
        s << ' ' << c;
    }
    s << "\n";
    s << "steps: " << o.spreadSteps << "\n";
    // Play sets a winner only after the spreading has run, so a round still in placing prints
    // none.
    if (o.winner < 0) {
        s << "winner: none\n";
    } else {
        s << "winner: " << o.winner << (o.playerWon ? " (player)" : " (enemy)") << "\n";
    }
    char share[32];
    std::snprintf(share, sizeof share, "%.4f", static_cast<double>(o.share));
    s << "share: " << share << " (" << o.coverage << "%)\n";
    char potential[32];
    std::snprintf(potential, sizeof potential, "%.2f", static_cast<double>(o.thresholds.potential));
    s << "potential: " << potential << "%\n";
    s << "thresholds:";
    for (const int r : o.thresholds.required) {
        s << ' ' << r;
    }
    s << "\n";
    s << "stars: " << o.stars << "\n";
    return s.str();
}

}  // namespace levels
