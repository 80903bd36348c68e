#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace corvane::idle_test {

// A JSON file of the repository, by its path from the repository's root.
inline nlohmann::json ReadJson(const std::string& path) {
    const char* root = std::getenv("CORVANE_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(root ? root : CORVANE_SOURCE_DIR) / path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

}  // namespace corvane::idle_test
