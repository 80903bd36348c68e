/*
 * Turns the puzzle's JSON data file into a checked configuration object. LoadFile parses the text
 * and hands it to FromJson, which fills the fields, builds the level sprites and ends with
 * Validate, so a caller gets a complete object or an exception. The two preview lists take another
 * path: their entries are parsed during loading, but their sprites are made at the first request
 * and then cached, with the level or bonus sprites standing in on failure. Sprite lists are held
 * twice, as owning pointers and as a raw-pointer view that the getters return, and Keep updates
 * the two together.
 */
#include "puzzle/ScriptableQorConfig.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/Console.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/world/AtlasGrid.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "puzzle/LevelImage.hpp"
#include "puzzle/config/ConfigSpriteReader.hpp"
#include "puzzle/previews/LevelPreviewCapture.hpp"
#include "services/config/ConfigJson.hpp"

namespace corvane {

namespace {

// The prefix matters beyond the wording: LoadFile looks for this exact text to strip it before
// adding the file's path, so the two strings must stay equal.
[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error("Qor Config: " + message); }

// Each element is converted under its indexed name, so an error can point at the single bad
// colour. An empty array is accepted here; Validate judges the sizes.
std::vector<engine::Color> ReadColors(const nlohmann::json& data, const char* name) {
    const nlohmann::json& list = ConfigJson::Require(data, name);
    if (!list.is_array()) ConfigJson::Fail(name, "a list of colours", list);
    std::vector<engine::Color> colors;
    for (std::size_t i = 0; i < list.size(); ++i)
        colors.push_back(ConfigJson::Color(list[i], ConfigJson::Item(name, i)));
    return colors;
}

// Level images are at most LevelImage::MaxSide a side; previews may be as large as any texture.
std::vector<std::shared_ptr<engine::Sprite>> ReadSprites(const nlohmann::json& data, const char* name,
                                                         const std::string& folder, bool required, int maxSide) {
    // An absent optional list becomes an empty one, while an absent required list is an error. A
    // required list that is present but empty passes this point and is caught by Validate.
    if (!data.contains(name)) {
        if (required) ConfigJson::Missing(name);
        return {};
    }
    return ConfigSpriteReader::Make(ConfigSpriteReader::ReadEntries(data.at(name), name), folder, maxSide, name);
}

// Why a preview list cut from capture atlases does not fit them (empty when it does): every atlas must be a
// square of the capture's grid for the number of thumbnails cut from it.
std::string PreviewAtlasProblem(const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                const std::vector<ConfigSpriteReader::Entry>& entries, const std::string& folder) {
    // Counts the thumbnails cut from each texture, keyed by the texture's address, so entries are
    // grouped only if their sprites share one texture object. Entries and sprites must run
    // parallel, index for index. Images used whole are not counted.
    std::map<const engine::Texture2D*, int> cuts;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].whole) ++cuts[sprites[i]->texture().get()];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const engine::Texture2D* atlas = sprites[i]->texture().get();
        const auto found = cuts.find(atlas);
        // Not found means the texture is used whole, or was already measured through an earlier
        // entry.
        if (found == cuts.end()) continue;
        const int count = found->second;
        const int side = engine::AtlasGrid::TextureSide(count, Qor::LevelPreviewCapture::ThumbnailSize);
        if (atlas->width() != side || atlas->height() != side)
            return "the atlas \"" + (std::filesystem::path(folder) / entries[i].file).string() + "\" is " +
                   std::to_string(atlas->width()) + " x " + std::to_string(atlas->height()) + " pixels, but " +
                   std::to_string(count) + " thumbnails are cut from a grid of " + std::to_string(side) + " x " +
                   std::to_string(side);
        // Dropping the atlas measures it once, however many entries refer to it.
        cuts.erase(found);
    }
    return {};
}

// A sound the data does not name stays null, and its getter then returns null, so users of the
// sounds must allow for that.
std::shared_ptr<engine::AudioClip> ReadClip(const nlohmann::json& data, const char* name) {
    if (!data.contains(name)) return nullptr;
    return engine::AudioClip::Create(ConfigJson::String(data.at(name), name), 0.5f);
}

// The value starts as the fallback, so the fallback is the result unless Read overwrites it.
template <class T>
T ReadNumber(const nlohmann::json& data, const char* name, T fallback) {
    T value = fallback;
    ConfigJson::Read(data, name, value);
    return value;
}

// One key of the flip curve; a missing member is 0.
float KeyValue(const nlohmann::json& key, const char* member, std::size_t index) {
    if (!key.contains(member)) return 0.0f;
    return ConfigJson::Number<float>(key.at(member), ConfigJson::Item("FlipCurve", index) + "." + member);
}

std::string ImageName(const engine::Sprite* sprite) { return sprite->name().empty() ? "(unnamed)" : sprite->name(); }

}  // namespace

// The view points into the objects that owned holds, so both must change together. Replacing a
// list releases this list's hold on the old sprites, and raw pointers taken from the old view stay
// valid only if something else still owns them.
void ScriptableQorConfig::Keep(SpriteList& owned, std::vector<engine::Sprite*>& view, SpriteList sprites) {
    owned = std::move(sprites);
    view.clear();
    for (const auto& sprite : owned) view.push_back(sprite.get());
}

// Does not run Validate; code that sets lists directly has to call it. Previews that already fell
// back to the earlier level sprites keep them, since a resolved list is not read again.
void ScriptableQorConfig::SetLevelTextures(SpriteList sprites) {
    Keep(_ownedLevel, _levelTextures, std::move(sprites));
}
void ScriptableQorConfig::SetBonusTextures(SpriteList sprites) {
    Keep(_ownedBonus, _bonusTextures, std::move(sprites));
}
void ScriptableQorConfig::SetChallengeTextures(SpriteList sprites) {
    Keep(_ownedChallenge, _challengeTextures, std::move(sprites));
}

// Const for callers, yet it fills the mutable preview list on first use. The fallback is taken
// only when a problem is reported.
const std::vector<engine::Sprite*>& ScriptableQorConfig::Resolved(PreviewList& list, const SpriteList& fallback) const {
    if (list.resolved) return list.view;
    // Set before the reading starts, so a failed list is not read again and its warning is logged
    // once.
    list.resolved = true;
    SpriteList sprites;
    std::string problem;
    try {
        sprites = ConfigSpriteReader::Make(list.entries, list.folder, engine::Texture2D::MaxSide, list.name);
        problem = PreviewAtlasProblem(sprites, list.entries, list.folder);
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (!problem.empty()) {
        engine::Console::LogWarning("Qor Config: " + list.name + ": " + problem +
                                    "; the level images serve as previews");
        // Copies the shared pointers, not the sprites, so the previews and the level list own the
        // same objects. This also discards sprites that were made but did not fit their atlas.
        sprites = fallback;
    }
    Keep(list.owned, list.view, std::move(sprites));
    return list.view;
}

std::shared_ptr<engine::Mesh> ScriptableQorConfig::MakeCube(const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    // Six faces, four vertices each, so that every face has its own normal.
    const engine::Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const engine::Vector3& n : normals) {
        // Picks an axis at right angles to the normal: y for the two x faces, x for the other
        // four. A parallel axis would make the cross product zero and flatten the face.
        const engine::Vector3 u = std::fabs(n.x) > 0.5f ? engine::Vector3(0, 1, 0) : engine::Vector3(1, 0, 0);
        const engine::Vector3 v = engine::Vector3::Cross(n, u);
        const int base = static_cast<int>(vertices.size());
        // Walks round the face: (-,-), (+,-), (+,+), (-,+) along u and v. For the normal (1, 0,
        // 0), u is (0, 1, 0) and v is (0, 0, 1), so the first corner is (0.5, -0.5, -0.5) and the
        // third is (0.5, 0.5, 0.5).
        for (int i = 0; i < 4; ++i) {
            const float su = (i == 1 || i == 2) ? 0.5f : -0.5f;
            const float sv = (i >= 2) ? 0.5f : -0.5f;
            vertices.push_back(n * 0.5f + u * su + v * sv);
        }
        // Two triangles share the diagonal between corners 0 and 2. The second face has base 4 and
        // adds 4, 6, 5 and 4, 7, 6; the whole cube has 24 vertices and 36 indices.
        triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<ScriptableQorConfig> ScriptableQorConfig::LoadFile(const std::string& path) {
    std::ifstream stream(path);
    if (!stream) Fail("\"" + path + "\" cannot be read");
    std::stringstream text;
    text << stream.rdbuf();
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // reports together with valid JSON that is not an object.
    const nlohmann::json data = nlohmann::json::parse(text.str(), nullptr, false);
    if (data.is_discarded() || !data.is_object()) Fail("\"" + path + "\" is not a JSON object");
    try {
        return FromJson(data, std::filesystem::path(path).parent_path().string());
    } catch (const std::exception& error) {
        // The reader's own errors start with "Qor Config: "; the file goes in front of what they say.
        std::string reason = error.what();
        const std::string prefix = "Qor Config: ";
        // Matches the prefix at the start only. "Qor Config: LevelTextures is empty" loses it here
        // and gets it back from Fail, now followed by the quoted path.
        if (reason.rfind(prefix, 0) == 0) reason = reason.substr(prefix.size());
        Fail("\"" + path + "\": " + reason);
    }
}

// Colours are read before Validate because the board checks read the images against this
// configuration.
std::shared_ptr<ScriptableQorConfig> ScriptableQorConfig::FromJson(const nlohmann::json& data,
                                                                   const std::string& imageFolder) {
    auto config = std::make_shared<ScriptableQorConfig>();
    config->_occupationColors = ReadColors(data, "OccupationColors");
    config->_enemyColors = ReadColors(data, "EnemyColors");
    config->_playerColor = ConfigJson::Color(ConfigJson::Require(data, "PlayerColor"), "PlayerColor");
    config->_emptyColor = ConfigJson::Color(ConfigJson::Require(data, "EmptyColor"), "EmptyColor");
    config->_flipTime = ReadNumber<float>(data, "FlipTime", config->_flipTime);
    if (data.contains("FlipCurve")) {
        const nlohmann::json& keys = data.at("FlipCurve");
        if (!keys.is_array()) ConfigJson::Fail("FlipCurve", "a list of keys", keys);
        std::vector<engine::Keyframe> frames;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const nlohmann::json& key = keys[i];
            if (!key.is_object()) ConfigJson::Fail(ConfigJson::Item("FlipCurve", i), "a key {\"time\": .., ...}", key);
            frames.emplace_back(KeyValue(key, "time", i), KeyValue(key, "value", i), KeyValue(key, "inTangent", i),
                                KeyValue(key, "outTangent", i));
        }
        // Reached only when the data has the member; otherwise the default-constructed curve
        // stays.
        config->_flipCurve = engine::AnimationCurve(std::move(frames));
    }
    const int level = LevelImage::MaxSide;
    config->SetLevelTextures(ReadSprites(data, "LevelTextures", imageFolder, true, level));
    config->SetBonusTextures(ReadSprites(data, "BonusTextures", imageFolder, true, level));
    config->SetChallengeTextures(ReadSprites(data, "ChallengeTextures", imageFolder, false, level));
    // The previews are read when the selector first asks for them: the atlases are large, and most runs
    // never open it.
    for (auto [list, name] : {std::pair{&config->_levelPreview, "LevelPreviewTextures"},
                              std::pair{&config->_bonusPreview, "BonusLevelPreviewTextures"}}) {
        // The name and folder are stored because the JSON is no longer at hand when Resolved makes
        // the sprites and words its warning.
        list->name = name;
        list->folder = imageFolder;
        if (data.contains(name)) list->entries = ConfigSpriteReader::ReadEntries(data.at(name), name);
    }
    config->_winSound = ReadClip(data, "WinSound");
    config->_lossSounds = ReadClip(data, "LossSounds");
    config->_confettiSound = ReadClip(data, "ConfettiSound");
    config->_flipSound = ReadClip(data, "FlipSound");
    config->_selectSound = ReadClip(data, "SelectSound");
    config->_finishSound = ReadClip(data, "FinishSound");
    config->_risingSound = ReadClip(data, "RisingSound");
    if (data.contains("StarRequiredCoverage"))
        config->_starRequiredCoverage =
            ConfigJson::Numbers<float>(data.at("StarRequiredCoverage"), "StarRequiredCoverage");
    config->_continueButtonDelay = ReadNumber<float>(data, "ContinueButtonDelay", 0.0f);
    if (data.contains("DefaultMesh"))
        config->_defaultMesh = MakeCube(ConfigJson::String(data.at("DefaultMesh"), "DefaultMesh"));
    config->_adReward = ReadNumber<int>(data, "AdReward", 0);
    config->_baseThemeCost = ReadNumber<int>(data, "BaseThemeCost", 0);
    config->_themeCostIncrease = ReadNumber<int>(data, "ThemeCostIncrease", 0);
    // Must come last, since it needs the colours and all three level lists.
    config->Validate();
    return config;
}

// Checks what loading has stored and changes nothing. The first problem found ends it, and the
// preview lists are not examined.
void ScriptableQorConfig::Validate() const {
    // The level selector colours its items by cycling over all colours but the last, which marks bonus levels.
    if (_occupationColors.size() < 2)
        Fail("OccupationColors has " + std::to_string(_occupationColors.size()) +
             " entries but needs at least two (the level colours and the bonus colour)");
    // The extra one is the player: three enemy colours need at least four occupation colours.
    if (_occupationColors.size() < _enemyColors.size() + 1)
        Fail("OccupationColors has " + std::to_string(_occupationColors.size()) + " entries but " +
             std::to_string(_enemyColors.size() + 1) +
             " occupants need a colour (the player and every EnemyColors entry)");
    if (_levelTextures.empty()) Fail("LevelTextures is empty");
    if (_bonusTextures.empty()) Fail("BonusTextures is empty");

    const auto checkBoards = [this](const std::vector<engine::Sprite*>& list, const char* name) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const LevelImage::Board board = LevelImage::ReadBoard(*list[i], *this);
            // Problem judges positions and the move budget alone, so the cells are reduced to
            // their positions.
            std::vector<engine::Vector2Int> cells;
            for (const auto& cell : board.cells) cells.push_back(cell.position);
            const std::string problem = LevelImage::Problem(cells, board.moves);
            if (!problem.empty())
                Fail(std::string(name) + "[" + std::to_string(i) + "] \"" + ImageName(list[i]) + "\" " + problem);
        }
    };
    checkBoards(_levelTextures, "LevelTextures");
    checkBoards(_bonusTextures, "BonusTextures");
    // Challenge images have their own reader, whose board also lists the colours used. An empty
    // challenge list is allowed and simply skips the loop.
    for (std::size_t i = 0; i < _challengeTextures.size(); ++i) {
        const LevelImage::ChallengeBoard board = LevelImage::ReadChallenge(*_challengeTextures[i], *this);
        std::vector<engine::Vector2Int> cells;
        for (const auto& cell : board.cells) cells.push_back(cell.position);
        const std::string problem = LevelImage::Problem(cells, board.moves);
        if (!problem.empty())
            Fail("ChallengeTextures[" + std::to_string(i) + "] \"" + ImageName(_challengeTextures[i]) + "\" " +
                 problem);
        // Equal counts pass: with four occupation colours, an image using four is accepted and one
        // using five fails.
        if (board.colorOrder.size() > _occupationColors.size())
            Fail("ChallengeTextures[" + std::to_string(i) + "] \"" + ImageName(_challengeTextures[i]) + "\" uses " +
                 std::to_string(board.colorOrder.size()) + " colours but OccupationColors has only " +
                 std::to_string(_occupationColors.size()));
    }
}

}  // namespace corvane
