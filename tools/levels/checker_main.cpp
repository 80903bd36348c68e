// Command line form of the reference checker:
//   checker IMAGE.png [--taps "x,y x,y ..."] [--config qor_config.json] [--challenge | --normal] [--lint]
// Without --taps a normal level plays its own solution cells. Prints the final board (top row first), the
// state, the counts, the winner, the player's share and the stars. Exit code 0 on success, 1 when the
// input cannot be read, 2 on bad arguments.
#include "CheckerConfig.hpp"
#include "LevelLint.hpp"
#include "ReferenceBoard.hpp"
#include "ReferenceChecker.hpp"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

int Usage() {
    std::cerr << "usage: checker IMAGE.png [--taps \"x,y x,y ...\"] [--config FILE] [--challenge | --normal] "
                 "[--lint]\n";
    return 2;
}

// The configuration beside the image or in a folder above it, else the repository's shipped one.
std::string FindConfig(const std::string& image) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir = fs::absolute(fs::path(image), ec).parent_path();
    for (int i = 0; i < 6 && !dir.empty(); ++i) {
        if (fs::exists(dir / "qor_config.json", ec)) {
            return (dir / "qor_config.json").string();
        }
        if (dir == dir.parent_path()) {
            break;
        }
        dir = dir.parent_path();
    }
    if (const char* root = std::getenv("CORVANE_SOURCE_DIR")) {
        return std::string(root) + "/data/levels/qor_config.json";
    }
    return "data/levels/qor_config.json";
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string image;
    std::string configPath;
    std::string tapsText;
    bool haveTaps = false;
    int kindFlag = 0;  // 0 from the configuration's lists, 1 normal, 2 challenge
    bool lint = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--taps" && i + 1 < argc) {
            tapsText = argv[++i];
            haveTaps = true;
        } else if (a == "--config" && i + 1 < argc) {
            configPath = argv[++i];
        } else if (a == "--challenge") {
            kindFlag = 2;
        } else if (a == "--normal") {
            kindFlag = 1;
        } else if (a == "--lint") {
            lint = true;
        } else if (!a.empty() && a[0] != '-' && image.empty()) {
            image = a;
        } else {
            return Usage();
        }
    }
    if (image.empty()) {
        return Usage();
    }
    try {
        const levels::CheckerConfig config =
            levels::CheckerConfig::Load(configPath.empty() ? FindConfig(image) : configPath);
        levels::LevelKind kind = levels::LevelKind::Normal;
        if (kindFlag == 2) {
            kind = levels::LevelKind::Challenge;
        } else if (kindFlag == 0) {
            for (const auto& c : config.ChallengeTextures) {
                if (EndsWith(image, c)) {
                    kind = levels::LevelKind::Challenge;
                }
            }
        }
        std::vector<levels::Tap> taps;
        try {
            taps = levels::ParseTaps(tapsText);
        } catch (const std::invalid_argument& e) {
            std::cerr << e.what() << "\n";
            return 2;
        }
        const levels::LevelImage picture = levels::LevelImage::Load(image);
        const auto board = levels::ReferenceBoard::FromImage(picture, config, kind);
        if (lint) {
            for (const auto& p : levels::LevelLint::Check(picture, config, kind)) {
                std::cout << "problem: " << p << "\n";
            }
        }
        levels::PlayOutcome outcome;
        if (kind == levels::LevelKind::Challenge) {
            outcome = levels::ReferenceChecker::PlayChallenge(board, taps);
        } else {
            outcome = levels::ReferenceChecker::Play(board, haveTaps ? taps : levels::SolutionTaps(board), config);
        }
        std::cout << "kind: " << (kind == levels::LevelKind::Challenge ? "challenge" : "normal") << "\n";
        std::cout << "taps: " << (haveTaps ? "given" : (kind == levels::LevelKind::Challenge ? "none" : "solution"))
                  << "\n";
        std::cout << levels::ReferenceChecker::Report(outcome);
    } catch (const std::exception& e) {
        std::cerr << "checker: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
