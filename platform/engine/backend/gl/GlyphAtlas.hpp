#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine::gl {

// The glyphs of one face at one pixel size, rendered once with SDL2_ttf into one GL texture that every string
// of that face and size draws from. Glyphs are added the first time a string needs them and kept while the
// atlas lives; the texture grows (twice as tall, up to the side the driver allows) when it is full. The texture
// holds coverage only: it is sampled as white with the coverage as alpha, so one atlas serves every colour.
class GlyphAtlas {
public:
    struct Glyph {
        // Where the glyph's cell lies in the atlas (pixels); the cell is as tall as the font's line.
        int x = 0, y = 0, width = 0, height = 0;
        // The cell's left edge from the pen position, and how far the pen moves on.
        int offset = 0, advance = 0;
        bool drawable = false;  // false: nothing to draw (blank or could not be rendered / placed)
    };

    // Takes the opened font (closed by the atlas); `maxSide` is the largest texture side the driver allows.
    GlyphAtlas(TTF_Font* font, int maxSide);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph of a code point, rendered and placed on first use. The reference stays valid until the next
    // call (a new glyph may move the table).
    const Glyph& Get(char32_t codePoint);

    int lineHeight() const { return lineHeight_; }
    int lineSkip() const { return lineSkip_; }
    unsigned texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t glyphCount() const { return glyphCount_; }

    std::uint64_t lastUsed = 0;

private:
    Glyph Render(char32_t codePoint);
    bool Reserve(int width, int& x, int& y);
    bool Grow();
    void Upload(int x, int y, int width, int height) const;

    TTF_Font* font_;
    int maxSide_;
    int lineHeight_ = 0, lineSkip_ = 0;
    unsigned texture_ = 0;
    int width_ = 0, height_ = 0;
    int penX_ = 0, penY_ = 0;             // the next free place on the current shelf
    std::vector<std::uint8_t> coverage_;  // the texture's contents, one byte a pixel, kept to grow it
    std::array<Glyph, 256> latin_{};
    std::array<bool, 256> latinKnown_{};
    std::unordered_map<char32_t, Glyph> others_;
    std::size_t glyphCount_ = 0;
    bool fullLogged_ = false;
};

}  // namespace engine::gl
