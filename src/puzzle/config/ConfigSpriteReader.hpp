#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.hpp"

namespace engine {
class Sprite;
}

namespace corvane {

// Reads the sprite lists of a configuration file. An entry is either the path of a PNG file, relative to the
// configuration's folder, whose whole picture is the sprite, or {"Texture": path, "Rect": [x, y, width,
// height]}: a rectangle of that picture in pixels, y up from its bottom row, for sprites cut from an atlas.
class ConfigSpriteReader {
public:
    struct Entry {
        std::string file;
        bool whole = true;
        engine::RectInt rect;
    };

    // The entries of the list `what`; std::runtime_error naming the entry when it has neither form or its
    // rectangle has no area.
    static std::vector<Entry> ReadEntries(const nlohmann::json& list, const std::string& what);
    // The sprites of the entries, in order. A file cut by several entries is read once and its texture shared.
    // Textures are named after their file; a whole sprite after its file, a cut one after its file and
    // rectangle. std::runtime_error naming the entry and the file when the file cannot be read (missing, not
    // a PNG, larger than `maxSide` a side) or a rectangle leaves its picture.
    static std::vector<std::shared_ptr<engine::Sprite>> Make(const std::vector<Entry>& entries,
                                                             const std::string& folder, int maxSide,
                                                             const std::string& what);
};

}  // namespace corvane
