#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A font as the layout sees it: a name and fixed metrics relative to the font size (every glyph advances
// by `advance` em; lines are `lineHeight` em apart). Backends map the name to a real face.
class FontAsset {
public:
    FontAsset() = default;
    explicit FontAsset(std::string name_, float advance_ = 0.5f, float lineHeight_ = 1.2f)
        : name(std::move(name_)), advance(advance_), lineHeight(lineHeight_) {}

    std::string name = "Default";
    float advance = 0.5f;
    float lineHeight = 1.2f;

    static const std::shared_ptr<FontAsset>& Default();
};

// A face the game ships with (Debian's DejaVu fonts): the name a font asset carries and the face's file.
struct FontFace {
    const char* name;
    const char* file;
};

// The faces a theme or a text may name; backends draw each name in its file.
inline constexpr std::array<FontFace, 8> ShippedFontFaces = {{
    {"DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"DejaVuSans-Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"DejaVuSansCondensed", "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"},
    {"DejaVuSansCondensed-Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"},
    {"DejaVuSansMono", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"},
    {"DejaVuSansMono-Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"},
    {"DejaVuSerif", "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"},
    {"DejaVuSerif-Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"},
}};

inline bool IsShippedFontFace(std::string_view name) {
    for (const FontFace& face : ShippedFontFaces) {
        if (name == face.name) return true;
    }
    return false;
}

}  // namespace engine
