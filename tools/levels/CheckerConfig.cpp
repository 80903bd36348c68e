/*
 * Reads the puzzle configuration from JSON into a CheckerConfig and compares image pixels with its
 * colours. Load reads the file and passes its text and folder to FromJsonText, which checks
 * members one after another and throws std::runtime_error at the first problem. The small readers
 * put the member's name in the message, and Load puts the file's path in front of it. Image paths
 * are stored as written and joined to the folder later by ResolvePath.
 */
#include "CheckerConfig.hpp"

#include <nlohmann/json.hpp>

#include "engine/JsonNumber.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace levels {

namespace {

// Maps a byte to the 0 to 1 scale of the reference colours: 0 gives 0, 128 gives about 0.502 and
// 255 gives 1.
float Channel(std::uint8_t v) { return static_cast<float>(v) / 255.0f; }

// A number that fits a float; anything else (another type, out of range) is an error naming the member.
float ReadFloat(const nlohmann::json& j, const std::string& what) {
    const std::optional<float> value = engine::JsonNumber::Get<float>(j);
    if (!value) throw std::runtime_error(what + ": " + engine::JsonNumber::Expected<float>() + " was expected");
    return *value;
}

Colour ReadColour(const nlohmann::json& j, const std::string& what) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) {
        throw std::runtime_error(what + ": a colour is an array [r, g, b] or [r, g, b, a] of numbers 0 to 1");
    }
    // Alpha starts at 1, so [0.2, 0.4, 0.6] is read as an opaque colour; a fourth number replaces
    // it.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::optional<float> v = engine::JsonNumber::Get<float>(j[i]);
        // The empty case is tested first, so a value that is not a number is never dereferenced.
        // The limits 0 and 1 themselves are accepted.
        if (!v || *v < 0.0f || *v > 1.0f) {
            throw std::runtime_error(what + ": colour channels are numbers from 0 to 1");
        }
        channels[i] = *v;
    }
    return Colour{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<Colour> ReadColours(const nlohmann::json& root, const char* key) {
    // The member must be known to exist before it is indexed: operator[] on a const json object
    // has no defined result for a missing key. An empty list passes and gives an empty vector.
    if (!root.contains(key) || !root[key].is_array()) {
        throw std::runtime_error(std::string(key) + ": missing or not a list of colours");
    }
    std::vector<Colour> out;
    for (std::size_t i = 0; i < root[key].size(); ++i) {
        // The index goes into the label, so a bad third entry is reported as EnemyColors[2].
        out.push_back(ReadColour(root[key][i], std::string(key) + "[" + std::to_string(i) + "]"));
    }
    return out;
}

std::vector<std::string> ReadPaths(const nlohmann::json& root, const char* key) {
    if (!root.contains(key) || !root[key].is_array()) {
        throw std::runtime_error(std::string(key) + ": missing or not a list of image paths");
    }
    std::vector<std::string> out;
    // Keeps the order and any duplicates of the list. The files are not opened here.
    for (const auto& v : root[key]) {
        if (!v.is_string()) {
            throw std::runtime_error(std::string(key) + ": image paths are strings");
        }
        out.push_back(v.get<std::string>());
    }
    return out;
}

}  // namespace

// With a reference channel of 0.5, a pixel value of 150 (0.588) matches and 154 (0.604) does not.
// One channel too far off is enough to reject the pixel.
bool Matches(Rgba pixel, const Colour& reference) {
    return std::fabs(Channel(pixel.r) - reference.r) < 0.1f && std::fabs(Channel(pixel.g) - reference.g) < 0.1f &&
           std::fabs(Channel(pixel.b) - reference.b) < 0.1f;
}

// Uses the same differences as Matches, so a result below 0.1 means that the pixel matches.
float ChannelDistance(Rgba pixel, const Colour& reference) {
    return std::max({std::fabs(Channel(pixel.r) - reference.r), std::fabs(Channel(pixel.g) - reference.g),
                     std::fabs(Channel(pixel.b) - reference.b)});
}

float ChannelDistance(const Colour& a, const Colour& b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

Rgba ToPixel(const Colour& c) {
    // Clamping comes before the cast so the result fits a byte: 1.2 becomes 255 and -0.1 becomes
    // 0. Rounding takes 0.5, which is 127.5, to 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return Rgba{byte(c.r), byte(c.g), byte(c.b), 255};
}

CheckerConfig CheckerConfig::FromJsonText(const std::string& text, const std::string& baseDir) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // A parse_error is not a std::runtime_error, so without this conversion it would pass by
        // the handler in Load and lose the file's path.
        throw std::runtime_error(std::string("configuration is not valid JSON: ") + e.what());
    }
    // The readers below look members up by name, which needs an object; a valid JSON array or
    // number stops here with a clear message.
    if (!root.is_object()) {
        throw std::runtime_error("configuration: the top level is not an object");
    }
    CheckerConfig c;
    c.baseDir = baseDir;
    c.OccupationColors = ReadColours(root, "OccupationColors");
    c.EnemyColors = ReadColours(root, "EnemyColors");
    // Checked before indexing, because operator[] on this non-const object would insert a null
    // member for a missing key.
    if (!root.contains("PlayerColor") || !root.contains("EmptyColor")) {
        throw std::runtime_error("configuration: PlayerColor and EmptyColor are required");
    }
    c.PlayerColor = ReadColour(root["PlayerColor"], "PlayerColor");
    c.EmptyColor = ReadColour(root["EmptyColor"], "EmptyColor");
    if (!root.contains("FlipTime")) {
        throw std::runtime_error("FlipTime: missing");
    }
    c.FlipTime = ReadFloat(root["FlipTime"], "FlipTime");
    if (!root.contains("StarRequiredCoverage") || !root["StarRequiredCoverage"].is_array()) {
        throw std::runtime_error("StarRequiredCoverage: missing or not a list of numbers");
    }
    const nlohmann::json& coverage = root["StarRequiredCoverage"];
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // Values are appended in file order, and an entry that is not a suitable number is
        // reported with its index, for example StarRequiredCoverage[1].
        c.StarRequiredCoverage.push_back(ReadFloat(coverage[i], "StarRequiredCoverage[" + std::to_string(i) + "]"));
    }
    // All three lists must be present, though each may be empty.
    c.LevelTextures = ReadPaths(root, "LevelTextures");
    c.BonusTextures = ReadPaths(root, "BonusTextures");
    c.ChallengeTextures = ReadPaths(root, "ChallengeTextures");
    return c;
}

CheckerConfig CheckerConfig::Load(const std::string& path) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open configuration " + path);
    }
    std::stringstream ss;
    ss << in.rdbuf();
    const auto slash = path.find_last_of('/');
    // For data/levels/a.json the folder is data/levels; for a bare a.json it is the current
    // folder, written as a dot.
    const std::string dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    try {
        return FromJsonText(ss.str(), dir);
    } catch (const std::runtime_error& e) {
        // Adds the path in front of the inner message, as in a.json: FlipTime: missing. The type
        // stays std::runtime_error, so callers need one handler for both opening and content
        // errors.
        throw std::runtime_error(path + ": " + e.what());
    }
}

std::string CheckerConfig::ResolvePath(const std::string& relative) const {
    // Absolute paths, and all paths of a configuration without a folder, are returned unchanged.
    // The empty test guards front(), which needs at least one character.
    if (baseDir.empty() || (!relative.empty() && relative.front() == '/')) {
        return relative;
    }
    // Plain joining without normalising: with the folder data/levels, ../a.png becomes
    // data/levels/../a.png.
    return baseDir + "/" + relative;
}

}  // namespace levels
