#include "puzzle/ScriptableQorConfig.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/audio/AudioClip.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "puzzle/LevelImage.hpp"

namespace corvane {

namespace {

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error("Qor Config: " + message); }

const nlohmann::json& Member(const nlohmann::json& data, const char* name) {
    if (!data.contains(name)) Fail(std::string("the member \"") + name + "\" is missing");
    return data.at(name);
}

engine::Color ReadColor(const nlohmann::json& value, const std::string& what) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
        Fail(what + " is not a colour [r, g, b, a]");
    for (const auto& channel : value) {
        if (!channel.is_number()) Fail(what + " is not a colour [r, g, b, a]");
    }
    return engine::Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                         value.size() == 4 ? value[3].get<float>() : 1.0f);
}

std::vector<engine::Color> ReadColors(const nlohmann::json& data, const char* name) {
    const nlohmann::json& list = Member(data, name);
    if (!list.is_array()) Fail(std::string(name) + " is not a list");
    std::vector<engine::Color> colors;
    for (std::size_t i = 0; i < list.size(); ++i)
        colors.push_back(ReadColor(list[i], std::string(name) + "[" + std::to_string(i) + "]"));
    return colors;
}

std::vector<std::shared_ptr<engine::Sprite>> ReadSprites(const nlohmann::json& data, const char* name,
                                                         const std::string& folder, bool required) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    if (!data.contains(name)) {
        if (required) Fail(std::string("the member \"") + name + "\" is missing");
        return sprites;
    }
    const nlohmann::json& list = data.at(name);
    if (!list.is_array()) Fail(std::string(name) + " is not a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string()) Fail(std::string(name) + "[" + std::to_string(i) + "] is not a file name");
        const std::string file = list[i].get<std::string>();
        const std::string path = (std::filesystem::path(folder) / file).string();
        std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::LoadFile(path);
        if (!texture) Fail(std::string(name) + "[" + std::to_string(i) + "] \"" + file + "\" cannot be read");
        texture->SetName(file);
        std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(texture);
        sprite->SetName(file);
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

std::shared_ptr<engine::AudioClip> ReadClip(const nlohmann::json& data, const char* name) {
    if (!data.contains(name) || !data.at(name).is_string()) return nullptr;
    return engine::AudioClip::Create(data.at(name).get<std::string>(), 0.5f);
}

template <class T>
T ReadNumber(const nlohmann::json& data, const char* name, T fallback) {
    if (!data.contains(name)) return fallback;
    if (!data.at(name).is_number()) Fail(std::string(name) + " is not a number");
    return data.at(name).get<T>();
}

std::string ImageName(const engine::Sprite* sprite) { return sprite->name().empty() ? "(unnamed)" : sprite->name(); }

}  // namespace

void ScriptableQorConfig::Keep(SpriteList& owned, std::vector<engine::Sprite*>& view, SpriteList sprites) {
    owned = std::move(sprites);
    view.clear();
    for (const auto& sprite : owned) view.push_back(sprite.get());
}

void ScriptableQorConfig::SetLevelTextures(SpriteList sprites) { Keep(_ownedLevel, _levelTextures, std::move(sprites)); }
void ScriptableQorConfig::SetBonusTextures(SpriteList sprites) { Keep(_ownedBonus, _bonusTextures, std::move(sprites)); }
void ScriptableQorConfig::SetChallengeTextures(SpriteList sprites) {
    Keep(_ownedChallenge, _challengeTextures, std::move(sprites));
}

std::shared_ptr<engine::Mesh> ScriptableQorConfig::MakeCube(const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    // Six faces, four vertices each, so that every face has its own normal.
    const engine::Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const engine::Vector3& n : normals) {
        const engine::Vector3 u = std::fabs(n.x) > 0.5f ? engine::Vector3(0, 1, 0) : engine::Vector3(1, 0, 0);
        const engine::Vector3 v = engine::Vector3::Cross(n, u);
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i) {
            const float su = (i == 1 || i == 2) ? 0.5f : -0.5f;
            const float sv = (i >= 2) ? 0.5f : -0.5f;
            vertices.push_back(n * 0.5f + u * su + v * sv);
        }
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
    const nlohmann::json data = nlohmann::json::parse(text.str(), nullptr, false);
    if (data.is_discarded() || !data.is_object()) Fail("\"" + path + "\" is not a JSON object");
    return FromJson(data, std::filesystem::path(path).parent_path().string());
}

std::shared_ptr<ScriptableQorConfig> ScriptableQorConfig::FromJson(const nlohmann::json& data,
                                                                   const std::string& imageFolder) {
    auto config = std::make_shared<ScriptableQorConfig>();
    config->_occupationColors = ReadColors(data, "OccupationColors");
    config->_enemyColors = ReadColors(data, "EnemyColors");
    config->_playerColor = ReadColor(Member(data, "PlayerColor"), "PlayerColor");
    config->_emptyColor = ReadColor(Member(data, "EmptyColor"), "EmptyColor");
    config->_flipTime = ReadNumber<float>(data, "FlipTime", config->_flipTime);
    if (data.contains("FlipCurve")) {
        const nlohmann::json& keys = data.at("FlipCurve");
        if (!keys.is_array()) Fail("FlipCurve is not a list of keys");
        std::vector<engine::Keyframe> frames;
        for (const auto& key : keys) {
            if (!key.is_object()) Fail("FlipCurve holds a key that is not an object");
            frames.emplace_back(key.value("time", 0.0f), key.value("value", 0.0f), key.value("inTangent", 0.0f),
                                key.value("outTangent", 0.0f));
        }
        config->_flipCurve = engine::AnimationCurve(std::move(frames));
    }
    config->SetLevelTextures(ReadSprites(data, "LevelTextures", imageFolder, true));
    config->SetBonusTextures(ReadSprites(data, "BonusTextures", imageFolder, true));
    config->SetChallengeTextures(ReadSprites(data, "ChallengeTextures", imageFolder, false));
    Keep(config->_ownedLevelPreview, config->_levelPreviewTextures,
         ReadSprites(data, "LevelPreviewTextures", imageFolder, false));
    Keep(config->_ownedBonusPreview, config->_bonusLevelPreviewTextures,
         ReadSprites(data, "BonusLevelPreviewTextures", imageFolder, false));
    config->_winSound = ReadClip(data, "WinSound");
    config->_lossSounds = ReadClip(data, "LossSounds");
    config->_confettiSound = ReadClip(data, "ConfettiSound");
    config->_flipSound = ReadClip(data, "FlipSound");
    config->_selectSound = ReadClip(data, "SelectSound");
    config->_finishSound = ReadClip(data, "FinishSound");
    config->_risingSound = ReadClip(data, "RisingSound");
    if (data.contains("StarRequiredCoverage")) {
        const nlohmann::json& list = data.at("StarRequiredCoverage");
        if (!list.is_array()) Fail("StarRequiredCoverage is not a list");
        for (const auto& value : list) {
            if (!value.is_number()) Fail("StarRequiredCoverage holds an entry that is not a number");
            config->_starRequiredCoverage.push_back(value.get<float>());
        }
    }
    config->_continueButtonDelay = ReadNumber<float>(data, "ContinueButtonDelay", 0.0f);
    if (data.contains("DefaultMesh") && data.at("DefaultMesh").is_string())
        config->_defaultMesh = MakeCube(data.at("DefaultMesh").get<std::string>());
    config->_adReward = ReadNumber<int>(data, "AdReward", 0);
    config->_baseThemeCost = ReadNumber<int>(data, "BaseThemeCost", 0);
    config->_themeCostIncrease = ReadNumber<int>(data, "ThemeCostIncrease", 0);
    config->Validate();
    return config;
}

void ScriptableQorConfig::Validate() const {
    if (_occupationColors.size() < _enemyColors.size() + 1)
        Fail("OccupationColors has " + std::to_string(_occupationColors.size()) + " entries but " +
             std::to_string(_enemyColors.size() + 1) + " occupants need a colour (the player and every EnemyColors entry)");
    if (_levelTextures.empty()) Fail("LevelTextures is empty");
    if (_bonusTextures.empty()) Fail("BonusTextures is empty");

    const auto checkBoards = [this](const std::vector<engine::Sprite*>& list, const char* name) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const LevelImage::Board board = LevelImage::ReadBoard(*list[i], *this);
            std::vector<engine::Vector2Int> cells;
            for (const auto& cell : board.cells) cells.push_back(cell.position);
            const std::string problem = LevelImage::Problem(cells, board.moves);
            if (!problem.empty())
                Fail(std::string(name) + "[" + std::to_string(i) + "] \"" + ImageName(list[i]) + "\" " + problem);
        }
    };
    checkBoards(_levelTextures, "LevelTextures");
    checkBoards(_bonusTextures, "BonusTextures");
    for (std::size_t i = 0; i < _challengeTextures.size(); ++i) {
        const LevelImage::ChallengeBoard board = LevelImage::ReadChallenge(*_challengeTextures[i], *this);
        std::vector<engine::Vector2Int> cells;
        for (const auto& cell : board.cells) cells.push_back(cell.position);
        const std::string problem = LevelImage::Problem(cells, board.moves);
        if (!problem.empty())
            Fail("ChallengeTextures[" + std::to_string(i) + "] \"" + ImageName(_challengeTextures[i]) + "\" " + problem);
        if (board.colorOrder.size() > _occupationColors.size())
            Fail("ChallengeTextures[" + std::to_string(i) + "] \"" + ImageName(_challengeTextures[i]) + "\" uses " +
                 std::to_string(board.colorOrder.size()) + " colours but OccupationColors has only " +
                 std::to_string(_occupationColors.size()));
    }
}

}  // namespace corvane
