// Writes every shipped level image from the fixed plans of LevelGenerator:
//   levelgen [--out DIR]      (DIR defaults to data/levels; it must hold qor_config.json)
// Reads the colours from DIR/qor_config.json, writes the images below DIR, replaces the image lists of that
// file, and writes DIR/challenge_solutions.json and DIR/generation_report.md. The same plan gives the same
// files byte for byte.
#include "CheckerConfig.hpp"
#include "LevelGenerator.hpp"
#include "LevelLint.hpp"

#include <nlohmann/json.hpp>

#include "engine/world/AtlasGrid.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Binary mode hands the bytes on exactly as stored. A file that can't be opened throws, and the
// handler in main turns that into a message and exit code 1.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole file. Binary mode keeps each "\n" as one byte on every platform, which the
// byte-for-byte repeatable output depends on.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // One test after the write also covers a failed open, because a stream that could not open
    // stays in its failed state.
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

// One member per line; lists of colours, image paths or curve keys one entry per line, each entry compact,
// so the file stays easy to read and to edit by hand.
std::string ConfigText(const nlohmann::ordered_json& root) {
    std::string s = "{\n";
    std::size_t i = 0;
    // The iterator supplies key and value, while i only tells whether a comma must follow.
    // ordered_json iterates in insertion order, so members come out in the order they were read.
    for (auto it = root.begin(); it != root.end(); ++it, ++i) {
        s += "  \"" + it.key() + "\": ";
        const auto& v = it.value();
        // Only the first element decides the layout, and the empty test must come before v[0] is
        // touched. A list of numbers such as [1,2,3] and an empty list both stay on the member's
        // own line.
        const bool listOfCompound =
            v.is_array() && !v.empty() && (v[0].is_array() || v[0].is_object() || v[0].is_string());
        if (listOfCompound) {
            s += "[\n";
            for (std::size_t k = 0; k < v.size(); ++k) {
                // dump() without an indent gives the compact form. The last entry gets no comma,
                // since JSON forbids a trailing one.
                s += "    " + v[k].dump() + (k + 1 < v.size() ? ",\n" : "\n");
            }
            s += "  ]";
        } else {
            s += v.dump();
        }
        s += i + 1 < root.size() ? ",\n" : "\n";
    }
    return s + "}\n";
}

// Puts single spaces between the numbers and none at the ends: {40, 55, 70} becomes "40 55 70",
// and an empty list gives an empty string.
std::string Join(const std::vector<int>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) {
            s += ' ';
        }
        s += std::to_string(v[i]);
    }
    return s;
}

// The previews of `count` levels: the thumbnails of the game's preview capture, cut from its atlas `file`
// (written by `scripts/play --capture-previews` beside the levels' folder) in level order.
nlohmann::ordered_json PreviewCuts(const std::string& file, std::size_t count) {
    constexpr int thumbnail = 256;  // the capture's thumbnail side
    const std::string texture = "../_Qor/Features/LevelSelector/Textures/" + file;
    // The side comes from the total count, and every cut shares it, so the count passed in has to
    // match the number of thumbnails the atlas was laid out for.
    const int grid = engine::AtlasGrid::Side(static_cast<int>(count));
    // Made an array explicitly so that a count of zero is written as [] and not as null.
    nlohmann::ordered_json cuts = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < count; ++i) {
        const engine::RectInt cell = engine::AtlasGrid::Cell(static_cast<int>(i), grid, thumbnail);
        nlohmann::ordered_json cut;
        cut["Texture"] = texture;
        // Four numbers in the order x, y, width, height, stored as a JSON array. The list of cuts
        // starts with an object, so ConfigText later prints each cut on one line.
        cut["Rect"] = {cell.position.x, cell.position.y, cell.size.x, cell.size.y};
        cuts.push_back(cut);
    }
    return cuts;
}

}  // namespace

// Generates and saves the images first and rewrites the configuration last, so an exception during
// generation leaves qor_config.json as it was. Returns 0 when each level was made and passed the
// lint, 1 on a failed level or an exception, 2 on bad arguments.
int main(int argc, char** argv) {
    std::string out = "data/levels";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An --out with no value after it fails this test and ends in the usage message.
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::cerr << "usage: levelgen [--out DIR]\n";
            return 2;
        }
    }
    try {
        namespace fs = std::filesystem;
        const std::string configPath = out + "/qor_config.json";
        const levels::CheckerConfig config = levels::CheckerConfig::Load(configPath);
        const levels::LevelGenerator generator(config);
        // The files are saved as DIR plus the plan's relative file name, so the folders must exist
        // before the first Save. Folders already present are left alone.
        fs::create_directories(out + "/normal");
        fs::create_directories(out + "/bonus");
        fs::create_directories(out + "/challenge");

        std::ostringstream report;
        report << "# Generated levels\n\n"
               << "Written by `levelgen` (tools/levels). Random wins: how many of 1000 uniformly random placements "
                  "of the move budget's blocks on empty cells win the round.\n\n";
        nlohmann::ordered_json normalList = nlohmann::ordered_json::array();
        nlohmann::ordered_json bonusList = nlohmann::ordered_json::array();
        nlohmann::ordered_json challengeList = nlohmann::ordered_json::array();
        // Set by any failed or linted level and read only for the exit code, so one bad level does
        // not stop the rest from being generated.
        bool failed = false;

        // Shared by the normal and bonus plans: it appends a section to the report and the saved
        // file names to the given list. It captures by reference, so report and failed are the
        // ones declared above.
        auto normals = [&](const std::vector<levels::NormalDesign>& plan, nlohmann::ordered_json& list,
                           const char* title) {
            report << "## " << title << "\n\n"
                   << "| # | file | figure | board | cells | enemy colours | moves | solution cells vs best enemy "
                      "| potential % | star thresholds | random wins |\n"
                   << "|---|---|---|---|---|---|---|---|---|---|---|\n";
            // Counts only the levels that were made, so a row's number equals the level's index in
            // the list. If the second of three designs fails, the third gets row 1.
            int n = 0;
            for (const auto& d : plan) {
                const levels::NormalResult r = generator.MakeNormal(d);
                // A design without a result leaves no image, list entry or report row in this run.
                if (!r.ok) {
                    std::cerr << "levelgen: no winnable layout for " << d.file << "\n";
                    failed = true;
                    continue;
                }
                r.image.Save(out + "/" + d.file);
                // The lint runs on the finished image. A problem changes the exit code, but the
                // level still enters the list and the report.
                for (const auto& p : levels::LevelLint::Check(r.image, config, levels::LevelKind::Normal)) {
                    std::cerr << "levelgen: " << d.file << ": " << p << "\n";
                    failed = true;
                }
                list.push_back(d.file);
                char potential[32];
                // One decimal is kept, so 61.27 is reported as 61.3.
                std::snprintf(potential, sizeof potential, "%.1f", static_cast<double>(r.potential));
                report << "| " << n++ << " | " << d.file << " | " << d.shape << " | " << r.boardWidth << "x"
                       << r.boardRows << " | " << r.cells << " | " << d.colours << " | " << d.budget << " | "
                       << r.playerCells << " vs " << r.bestEnemyCells << " | " << potential << " | "
                       << Join(r.thresholds) << " | " << r.randomWins << "/" << r.randomTrials << " |\n";
                std::cout << d.file << ": " << r.randomWins << "/" << r.randomTrials << " random placements win\n";
            }
            report << "\n";
        };
        normals(levels::LevelGenerator::NormalPlan(), normalList, "Normal levels");
        normals(levels::LevelGenerator::BonusPlan(), bonusList, "Bonus levels");

        report << "## Challenge levels\n\n"
               << "| # | file | figure | board | cells | colours | generator's solution | moves |\n"
               << "|---|---|---|---|---|---|---|---|\n";
        // Maps each challenge file name to its solution text.
        nlohmann::ordered_json solutions = nlohmann::ordered_json::object();
        int n = 0;
        for (const auto& d : levels::LevelGenerator::ChallengePlan()) {
            const levels::ChallengeResult r = generator.MakeChallenge(d);
            if (!r.ok) {
                std::cerr << "levelgen: no solvable layout for " << d.file << "\n";
                failed = true;
                continue;
            }
            r.image.Save(out + "/" + d.file);
            for (const auto& p : levels::LevelLint::Check(r.image, config, levels::LevelKind::Challenge)) {
                std::cerr << "levelgen: " << d.file << ": " << p << "\n";
                failed = true;
            }
            challengeList.push_back(d.file);
            std::string taps;
            // Builds the "x,y,c" form, separated by blanks, that the checker accepts after --taps.
            // Taps (3,4) in colour 1 and (5,0) in colour 2 become "3,4,1 5,0,2".
            for (const auto& t : r.solution) {
                if (!taps.empty()) {
                    taps += ' ';
                }
                taps += std::to_string(t.x);
                taps += ',';
                taps += std::to_string(t.y);
                taps += ',';
                taps += std::to_string(t.colour);
            }
            solutions[d.file] = taps;
            report << "| " << n++ << " | " << d.file << " | " << d.shape << " | " << r.boardWidth << "x" << r.boardRows
                   << " | " << r.cells << " | " << r.colours << " | " << r.solutionMoves << " moves | " << r.budget
                   << " |\n";
            std::cout << d.file << ": solved in " << r.solutionMoves << " of " << r.budget << " moves\n";
        }

        // The file is parsed again as ordered JSON so that members not assigned below survive with
        // their values and order. Assigning to an existing key replaces its value in place; a new
        // key goes to the end.
        auto root = nlohmann::ordered_json::parse(ReadFile(configPath));
        root["LevelTextures"] = normalList;
        root["BonusTextures"] = bonusList;
        root["ChallengeTextures"] = challengeList;
        // The counts come from the lists, so both plans must have run before this. Cut i then
        // belongs to entry i of its list.
        root["LevelPreviewTextures"] = PreviewCuts("Previews.png", normalList.size());
        root["BonusLevelPreviewTextures"] = PreviewCuts("BonusPreviews.png", bonusList.size());
        // The text is built completely before WriteFile opens, and thereby empties, the same file
        // that was read above.
        WriteFile(configPath, ConfigText(root));
        WriteFile(out + "/challenge_solutions.json", solutions.dump(2) + "\n");
        WriteFile(out + "/generation_report.md", report.str());
        // The three files are written even when a level failed; the lists then name just the
        // levels that were made.
        return failed ? 1 : 0;
    } catch (const std::exception& e) {
        std::cerr << "levelgen: " << e.what() << "\n";
        return 1;
    }
}
