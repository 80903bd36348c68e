#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend/gl/GlyphAtlas.hpp"

namespace engine::gl {

// Text for the OpenGL backend: one glyph atlas per face and pixel size that the drawn texts name, kept across
// frames, and the layout of a string over it as SDL2_ttf lays out a wrapped string (advances without pair
// kerning, as the software renderer's strings show; lines broken at spaces to
// fit the wrap width, or inside a word longer than it; each line aligned left, centred or right; the block as
// wide as its widest line, or as the wrap width when it wraps). Laying a string out allocates nothing once its
// glyphs are in the atlas. Atlases not drawn from for `keepFrames` frames are freed.
class GlTextAtlases {
public:
    // `defaultFace` serves texts whose font names none of `faces` (name, face file).
    GlTextAtlases(std::string defaultFace, const std::vector<std::pair<std::string, std::string>>& faces,
                  int keepFrames, int maxTextureSide);
    ~GlTextAtlases();
    GlTextAtlases(const GlTextAtlases&) = delete;
    GlTextAtlases& operator=(const GlTextAtlases&) = delete;

    bool fontAvailable() const { return fontAvailable_; }

    // One glyph of a laid-out string: its cell in the block (pixels, top-left origin, y down) and in the atlas.
    struct Placed {
        float x, y, width, height;
        float u0, v0, u1, v1;
    };
    struct Layout {
        GlyphAtlas* atlas = nullptr;  // null: nothing to draw
        int width = 0, height = 0;    // the block
        const std::vector<Placed>* glyphs = nullptr;
    };
    // Lays `text` out at `pixelSize` in the face of `font`; `wrapWidth` > 0 breaks lines to fit; `hAlign`
    // 0 left, 1 centre, 2 right. The glyph list is valid until the next call.
    Layout Lay(std::string_view text, int pixelSize, int wrapWidth, int hAlign, std::string_view font);

    void EndFrame();
    // Atlases alive (each one GL texture).
    std::size_t size() const { return atlases_.size(); }

private:
    struct Face {
        std::string name;
        std::string path;
        bool available = false;
    };
    struct Line {
        std::size_t begin, end;  // code point range in `codes_`
        int width;
    };

    int FaceIndex(std::string_view font) const;
    GlyphAtlas* Atlas(int face, int pixelSize);
    int Advance(GlyphAtlas& atlas, std::size_t begin, std::size_t end);

    std::vector<Face> faces_;  // [0] the default face
    int keepFrames_;
    int maxSide_;
    bool ttfStarted_ = false;
    bool fontAvailable_ = false;
    std::map<std::pair<int, int>, std::unique_ptr<GlyphAtlas>> atlases_;  // by face and pixel size
    std::uint64_t frame_ = 0;
    std::vector<char32_t> codes_;
    std::vector<Line> lines_;
    std::vector<Placed> placed_;
};

}  // namespace engine::gl
