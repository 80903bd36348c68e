/*
 * Joins two JSON files of one folder: the configuration gives the order of the challenges, and the
 * solutions file maps image paths to move texts. Load and IndexOf both take their order from
 * ChallengePaths, so an index means the same challenge in both.
 */
#include "puzzle/challenges/ChallengeSolutions.hpp"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace corvane {

namespace {

// Parsing runs with exceptions off, so malformed text and a valid non-object end in the same
// runtime_error naming the file.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_discarded() || !data.is_object()) throw std::runtime_error(path.string() + " is not a JSON object");
    return data;
}

}  // namespace

// A missing or non-array list gives no paths. Entries that are not strings are dropped and later
// ones move up: for ["a", 5, "b"], "b" has index 1.
std::vector<std::string> ChallengeSolutions::ChallengePaths(const std::string& qorConfigPath) {
    const nlohmann::json config = ReadJson(qorConfigPath);
    std::vector<std::string> paths;
    if (config.contains("ChallengeTextures") && config["ChallengeTextures"].is_array())
        for (const auto& entry : config["ChallengeTextures"])
            if (entry.is_string()) paths.push_back(entry.get<std::string>());
    return paths;
}

std::vector<std::vector<ChallengeTap>> ChallengeSolutions::Load(const std::string& qorConfigPath) {
    const std::filesystem::path folder = std::filesystem::path(qorConfigPath).parent_path();
    const nlohmann::json solutions = ReadJson(folder / "challenge_solutions.json");
    std::vector<std::vector<ChallengeTap>> found;
    for (const std::string& path : ChallengePaths(qorConfigPath)) {
        const auto it = solutions.find(path);
        if (it == solutions.end() || !it->is_string()) {
            // The empty entry keeps the result in step with the path list; skipping it would shift
            // every later solution.
            found.emplace_back();
            continue;
        }
        try {
            found.push_back(ChallengeTapList::Parse(it->get<std::string>()));
        } catch (const std::invalid_argument& e) {
            // Rethrown with the image path, and as the same type that ReadJson throws, so callers
            // need to catch one type.
            throw std::runtime_error("the solution of " + path + ": " + e.what());
        }
    }
    return found;
}

// Compares normalised paths, so "a/../b.png" matches "b.png". A relative `path` is taken from the
// working directory, the list's entries from the configuration's folder.
int ChallengeSolutions::IndexOf(const std::string& qorConfigPath, const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(qorConfigPath).parent_path();
    std::error_code error;
    const std::filesystem::path wanted = std::filesystem::weakly_canonical(path, error);
    const std::vector<std::string> paths = ChallengePaths(qorConfigPath);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::error_code ignored;
        if (std::filesystem::weakly_canonical(folder / paths[i], ignored) == wanted) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace corvane
