#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"
#include "engine/ui/TextAnchor.hpp"

namespace engine {

class FontAsset;

// A rich-text link: its id (the value of <link="id">), its visible text and where that text sits among the
// visible characters.
struct TextLinkInfo {
    std::string linkId;
    std::string linkText;
    int firstCharacterIndex = 0;
    int characterCount = 0;

    const std::string& GetLinkID() const { return linkId; }
    const std::string& GetLinkText() const { return linkText; }
};

// One visible character after layout: its bytes in the visible text and its box in the text rectangle's
// local space.
struct TextCharInfo {
    int byteIndex = 0;
    int byteCount = 1;
    int line = 0;
    Rect box;
};

// Text shaping for the UI and world text: strips rich-text tags (keeping the links), then lays the visible
// characters out in lines inside a rectangle with the font's fixed metrics.
class TextLayout {
public:
    // Visible text and links of `source`. Known tags (b, i, u, s, color, size, font, material, mark, sup,
    // sub, alpha, link, ...) are removed, <br> becomes a line break; anything else stays as written.
    static void Parse(std::string_view source, bool richText, std::string& visible, std::vector<TextLinkInfo>& links);

    struct Result {
        std::vector<TextCharInfo> chars;
        int lineCount = 0;
        float width = 0;   // widest line
        float height = 0;  // all lines
        bool overflowing = false;
    };
    // Lays out `visible` in `rect` (local space). Wrapping breaks at spaces (inside long words when needed).
    static void Layout(std::string_view visible, const FontAsset& font, float fontSize, Rect rect, bool wrap,
                       TextAnchor alignment, Result& out);
    // The largest size in [minSize, maxSize] at which the text fits the rectangle (minSize when none does).
    static float FitSize(std::string_view visible, const FontAsset& font, float minSize, float maxSize, Rect rect,
                         bool wrap);
    // The index of the link whose characters contain the local point, or -1.
    static int FindLinkAt(const Result& layout, const std::vector<TextLinkInfo>& links, Vector2 local);
};

}  // namespace engine
