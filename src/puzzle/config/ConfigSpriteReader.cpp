/*
 * Turns a JSON list into sprites in two stages. ReadEntries checks the form of each entry without
 * opening an image, and Make then loads the pictures and cuts the rectangles. The first bad entry
 * ends the whole list with an error, so no partial result is returned. Both stages take the list's
 * name and add the entry's position to it for their messages. Code after a ConfigJson::Fail call
 * relies on it having thrown.
 */
#include "puzzle/config/ConfigSpriteReader.hpp"

#include <filesystem>
#include <map>

#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "services/config/ConfigJson.hpp"

namespace corvane {

std::vector<ConfigSpriteReader::Entry> ConfigSpriteReader::ReadEntries(const nlohmann::json& list,
                                                                       const std::string& what) {
    if (!list.is_array()) ConfigJson::Fail(what, "a list of strings (image paths) or image rectangles", list);
    std::vector<Entry> entries;
    entries.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& item = list[i];
        const std::string at = ConfigJson::Item(what, i);
        Entry entry;
        if (item.is_string()) {
            entry.file = item.get<std::string>();
        } else if (item.is_object()) {
            entry.file = ConfigJson::String(ConfigJson::Require(item, "Texture", at + "."), at + ".Texture");
            const nlohmann::json& rect = ConfigJson::Require(item, "Rect", at + ".");
            // The count is checked first because the four numbers are then indexed directly.
            if (!rect.is_array() || rect.size() != 4) ConfigJson::Fail(at + ".Rect", "[x, y, width, height]", rect);
            const std::vector<int> r = ConfigJson::Numbers<int>(rect, at + ".Rect");
            // A corner may be 0 but a side may not: [0, 0, 16, 16] passes and [0, 0, 0, 16] fails.
            // Whether the rectangle fits its picture can only be told in Make, once the size is
            // known.
            if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0)
                ConfigJson::Fail(at + ".Rect", "a corner from 0 and a width and height above 0", rect);
            entry.whole = false;
            entry.rect = engine::RectInt{engine::Vector2Int(r[0], r[1]), engine::Vector2Int(r[2], r[3])};
        } else {
            ConfigJson::Fail(at, "a string (an image path) or {\"Texture\": path, \"Rect\": [x, y, width, height]}",
                             item);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<std::shared_ptr<engine::Sprite>> ConfigSpriteReader::Make(const std::vector<Entry>& entries,
                                                                      const std::string& folder, int maxSide,
                                                                      const std::string& what) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    sprites.reserve(entries.size());
    // Keyed by the file text as written, so two spellings of one path are read twice. The map
    // lasts for one call; afterwards the sprites are what keep the textures.
    std::map<std::string, std::shared_ptr<engine::Texture2D>> textures;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        // Adds an empty slot the first time a file appears. References into a std::map stay valid
        // as more files are added.
        std::shared_ptr<engine::Texture2D>& texture = textures[entry.file];
        if (!texture) {
            const std::string path = (std::filesystem::path(folder) / entry.file).string();
            try {
                texture = engine::Texture2D::ReadFile(path, maxSide);
            } catch (const std::exception& error) {
                // Drops the empty slot, which leaves the reference dangling; nothing touches it
                // again, as Fail leaves the function. The message names the first entry that uses
                // the file.
                textures.erase(entry.file);
                ConfigJson::Fail(ConfigJson::Item(what, i),
                                 "\"" + entry.file + "\" cannot be read (" + error.what() + ")");
            }
            texture->SetName(entry.file);
        }
        if (entry.whole) {
            std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(texture);
            sprite->SetName(entry.file);
            sprites.push_back(std::move(sprite));
            continue;
        }
        const engine::RectInt& r = entry.rect;
        // Added as long long because a corner near the int limit plus a side would overflow.
        // Touching the edge is allowed: in a picture 64 wide, x 48 with width 16 fits and x 49
        // does not.
        if (static_cast<long long>(r.position.x) + r.size.x > texture->width() ||
            static_cast<long long>(r.position.y) + r.size.y > texture->height())
            ConfigJson::Fail(ConfigJson::Item(what, i) + ".Rect", "the rectangle leaves \"" + entry.file + "\" of " +
                                                                      std::to_string(texture->width()) + " x " +
                                                                      std::to_string(texture->height()) + " pixels");
        std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
            texture, engine::Rect(static_cast<float>(r.position.x), static_cast<float>(r.position.y),
                                  static_cast<float>(r.size.x), static_cast<float>(r.size.y)));
        // The rectangle in the name tells apart sprites cut from one file, as in "atlas.png [0,
        // 32, 16, 16]".
        sprite->SetName(entry.file + " [" + std::to_string(r.position.x) + ", " + std::to_string(r.position.y) + ", " +
                        std::to_string(r.size.x) + ", " + std::to_string(r.size.y) + "]");
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

}  // namespace corvane
