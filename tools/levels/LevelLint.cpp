/*
 * Examines a level picture or the configuration and returns readable problems; an empty list means
 * that nothing was found. Check looks at the picture both as pixels and as a ReferenceBoard, then
 * takes separate paths for challenge and normal levels. A normal level is tested further: its
 * empty cells must be reachable, and its own solution is played out. Findings accumulate, so one
 * call can report several.
 */
#include "LevelLint.hpp"

#include "ReferenceChecker.hpp"

#include <algorithm>
#include <deque>

namespace levels {

namespace {

// A palette colour with the name used for it in messages.
struct Reference {
    std::string name;
    Colour colour;
};

std::string Pos(int x, int y) {
    std::string s(1, '(');
    s += std::to_string(x);
    s += ", ";
    s += std::to_string(y);
    s += ')';
    return s;
}

// Both row bounds are inclusive. Which colours count as references depends on the part of the
// picture, so the caller passes the list.
void CheckPixels(const LevelImage& image, int fromRow, int toRow, const std::vector<Reference>& refs,
                 std::vector<std::string>& problems) {
    for (int y = fromRow; y <= toRow; ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba p = image.At(x, y);
            for (const Reference& r : refs) {
                const bool matches = Matches(p, r.colour);
                // Catches pixels that come close to a palette colour and yet do not count as it.
                if (!matches && ChannelDistance(p, r.colour) < LevelLint::kNearMiss) {
                    problems.push_back("pixel " + Pos(x, y) + " nearly matches " + r.name + " without matching it");
                }
                // Any alpha below 255 is reported here, even 254.
                if (matches && p.a != 255) {
                    problems.push_back("pixel " + Pos(x, y) + " is transparent but matches " + r.name);
                }
            }
        }
    }
}

std::vector<Reference> EnemyRefs(const CheckerConfig& config) {
    std::vector<Reference> refs;
    for (std::size_t e = 0; e < config.EnemyColors.size(); ++e) {
        refs.push_back({"EnemyColors[" + std::to_string(e) + "]", config.EnemyColors[e]});
    }
    return refs;
}

void CheckFirstColumnAndRow(const ReferenceBoard& board, bool enemyOnly, std::vector<std::string>& problems) {
    // A challenge level needs a coloured cell there, a normal level any cell that is not a hole.
    auto counts = [&](int v) { return enemyOnly ? v >= 0 : v != ReferenceBoard::kHole; };
    bool column = false;
    bool row = false;
    for (int y = 0; y < board.Rows(); ++y) {
        column = column || counts(board.At(0, y));
    }
    for (int x = 0; x < board.Width(); ++x) {
        row = row || counts(board.At(x, 0));
    }
    const std::string what = enemyOnly ? "enemy cell" : "board cell";
    if (!column) {
        problems.push_back("no " + what + " in the first column");
    }
    if (!row) {
        problems.push_back("no " + what + " in the first row");
    }
}

}  // namespace

std::vector<std::string> LevelLint::Check(const LevelImage& image, const CheckerConfig& config, LevelKind kind) {
    std::vector<std::string> problems;
    // Has to come first: the top row is the move row, and rows 0 to top - 1 are the board, so a
    // picture with fewer than two rows has nothing for the tests below.
    if (image.Width() < 1 || image.Height() < 2) {
        problems.push_back("image is " + std::to_string(image.Width()) + "x" + std::to_string(image.Height()) +
                           ": a level needs at least one board row and the move row");
        return problems;
    }
    const int top = image.Height() - 1;
    const ReferenceBoard board = ReferenceBoard::FromImage(image, config, kind);

    if (kind == LevelKind::Challenge) {
        std::vector<Reference> refs = EnemyRefs(config);
        CheckPixels(image, 0, top - 1, refs, problems);
        // Added after the board rows were checked, because black and the player colour serve as
        // references only in the move row of a challenge level.
        refs.push_back({"black", Colour{0, 0, 0, 1}});
        refs.push_back({"PlayerColor", config.PlayerColor});
        CheckPixels(image, top, top, refs, problems);
        if (board.Moves() < 1) {
            problems.push_back("the move row has no non-black pixel");
        }
        CheckFirstColumnAndRow(board, true, problems);
        const auto& order = board.ColourOrder();
        for (std::size_t i = 0; i < order.size(); ++i) {
            // An order of {1, 0} is reported for number 0. One misplaced colour shifts others as
            // well, so the first finding is enough.
            if (order[i] != static_cast<int>(i)) {
                problems.push_back("colour number " + std::to_string(i) + " is EnemyColors[" +
                                   std::to_string(order[i]) + "]: colours must first appear in EnemyColors order");
                break;
            }
        }
        if (order.size() > config.OccupationColors.size()) {
            problems.push_back(std::to_string(order.size()) + " colours but only " +
                               std::to_string(config.OccupationColors.size()) + " OccupationColors");
        }
        // InitialColour is compared as a position in the order, not as an index into EnemyColors:
        // with 3 colours on the board, 0 to 2 pass.
        if (board.InitialColour() >= static_cast<int>(order.size())) {
            problems.push_back("the move row selects a colour that is not on the board");
        }
        return problems;
    }

    std::vector<Reference> refs = EnemyRefs(config);
    refs.push_back({"PlayerColor", config.PlayerColor});
    refs.push_back({"EmptyColor", config.EmptyColor});
    CheckPixels(image, 0, top - 1, refs, problems);
    // The move row of a normal level is compared with the player colour alone.
    CheckPixels(image, top, top, {{"PlayerColor", config.PlayerColor}}, problems);

    if (board.CellCount() == 0) {
        problems.push_back("the board has no cell");
        return problems;
    }
    CheckFirstColumnAndRow(board, false, problems);
    if (board.Moves() < 1) {
        problems.push_back("the move row has no PlayerColor pixel: the move budget is 0");
    }
    if (static_cast<int>(board.Solution().size()) != board.Moves()) {
        problems.push_back(std::to_string(board.Solution().size()) + " solution cells for a move budget of " +
                           std::to_string(board.Moves()));
    }
    for (const auto& [x, y] : board.Solution()) {
        if (board.At(x, y) != ReferenceBoard::kEmpty) {
            problems.push_back("solution pixel " + Pos(x, y) + " also matches an enemy colour");
        }
    }
    // With 3 moves, 3 empty cells are reported and 4 are accepted.
    if (board.EmptyCount() <= board.Moves()) {
        problems.push_back(std::to_string(board.EmptyCount()) + " empty cells for " + std::to_string(board.Moves()) +
                           " moves: the last block would fill the board");
    }
    for (const int v : board.Cells()) {
        // Reported once for the whole board; such an occupant also keeps the solution from being
        // played below.
        if (v >= static_cast<int>(config.OccupationColors.size())) {
            problems.push_back("occupant " + std::to_string(v) + " has no entry in OccupationColors");
            break;
        }
    }
    // Every empty cell must be reachable through cells from an enemy or a solution cell, or the spreading
    // never fills the board.
    std::vector<char> reached(board.Cells().size(), 0);
    std::deque<int> queue;
    for (int i = 0; i < static_cast<int>(board.Cells().size()); ++i) {
        if (board.Cells()[static_cast<std::size_t>(i)] >= 0) {
            reached[static_cast<std::size_t>(i)] = 1;
            queue.push_back(i);
        }
    }
    for (const auto& [x, y] : board.Solution()) {
        const int i = y * board.Width() + x;
        if (!reached[static_cast<std::size_t>(i)]) {
            reached[static_cast<std::size_t>(i)] = 1;
            queue.push_back(i);
        }
    }
    constexpr int offsets[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    while (!queue.empty()) {
        const int i = queue.front();
        queue.pop_front();
        for (const auto& d : offsets) {
            const int nx = i % board.Width() + d[0];
            const int ny = i / board.Width() + d[1];
            // IsCell comes first, so the index is used only for a position it accepts.
            if (board.IsCell(nx, ny) && !reached[static_cast<std::size_t>(ny * board.Width() + nx)]) {
                reached[static_cast<std::size_t>(ny * board.Width() + nx)] = 1;
                queue.push_back(ny * board.Width() + nx);
            }
        }
    }
    for (int i = 0; i < static_cast<int>(board.Cells().size()); ++i) {
        if (board.Cells()[static_cast<std::size_t>(i)] == ReferenceBoard::kEmpty &&
            !reached[static_cast<std::size_t>(i)]) {
            problems.push_back("empty cell " + Pos(i % board.Width(), i / board.Width()) +
                               " cannot be reached from an enemy or solution cell");
        }
    }
    // The level's own solution must win it: the tutorial shows it, and the star thresholds assume it.
    const bool occupantsKnown = std::all_of(board.Cells().begin(), board.Cells().end(), [&](int v) {
        return v < static_cast<int>(config.OccupationColors.size());
    });
    // Playing is skipped when an occupant has no colour entry or there are no moves; both have
    // been reported already.
    if (occupantsKnown && board.Moves() > 0) {
        const PlayOutcome outcome = ReferenceChecker::Play(board, SolutionTaps(board), config);
        if (outcome.state != PlayState::Finished) {
            problems.push_back(std::string("the solution does not finish the round: it ends ") +
                               ToString(outcome.state));
        } else if (!outcome.playerWon) {
            // The counts are indexed by occupant: entry 0 is the player, and the winner is the
            // enemy that took the round.
            problems.push_back("the solution does not win: the player ends with " + std::to_string(outcome.counts[0]) +
                               " cells, occupant " + std::to_string(outcome.winner) + " with " +
                               std::to_string(outcome.counts[static_cast<std::size_t>(outcome.winner)]) +
                               " (a tie goes to the enemy)");
        }
    }
    return problems;
}

// Tests the configuration alone, without a picture. No test returns early, so one call lists all
// findings.
std::vector<std::string> LevelLint::CheckConfig(const CheckerConfig& config) {
    std::vector<std::string> problems;
    // Entry 0 belongs to the player, so 3 enemy colours need 4 entries.
    if (config.OccupationColors.size() < config.EnemyColors.size() + 1) {
        problems.push_back("OccupationColors needs an entry for the player and for every enemy colour");
    }
    // Matters when there are no enemy colours: a single entry would then satisfy the test above.
    if (config.OccupationColors.size() < 2) {
        problems.push_back("OccupationColors needs at least two entries");
    }
    std::vector<Reference> refs = EnemyRefs(config);
    refs.push_back({"PlayerColor", config.PlayerColor});
    refs.push_back({"EmptyColor", config.EmptyColor});
    // Black fills the unused pixels of a challenge move row, so it has to be distinguishable from
    // the palette as well.
    refs.push_back({"black", Colour{0, 0, 0, 1}});
    for (std::size_t i = 0; i < refs.size(); ++i) {
        // Starts after i, so each pair is compared once and no colour with itself.
        for (std::size_t j = i + 1; j < refs.size(); ++j) {
            if (ChannelDistance(refs[i].colour, refs[j].colour) < 0.2f) {
                problems.push_back(refs[i].name + " and " + refs[j].name + " are closer than 0.2 on every channel");
            }
        }
    }
    if (config.FlipTime <= 0) {
        problems.push_back("FlipTime must be positive");
    }
    if (config.StarRequiredCoverage.size() != 3) {
        problems.push_back("StarRequiredCoverage needs three entries, one per star");
    }
    for (std::size_t i = 0; i < config.StarRequiredCoverage.size(); ++i) {
        const float c = config.StarRequiredCoverage[i];
        if (c <= 0 || c > 1) {
            problems.push_back("StarRequiredCoverage[" + std::to_string(i) + "] is not a fraction above 0 up to 1");
        }
        // Equal values are reported too: 0.4, 0.6, 0.6 fails at the third entry.
        if (i > 0 && c <= config.StarRequiredCoverage[i - 1]) {
            problems.push_back("StarRequiredCoverage is not ascending");
        }
    }
    if (config.LevelTextures.empty() || config.BonusTextures.empty() || config.ChallengeTextures.empty()) {
        problems.push_back("every image list needs at least one image");
    }
    return problems;
}

}  // namespace levels
