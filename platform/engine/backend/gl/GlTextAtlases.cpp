/*
 * Turns strings into positioned quads over glyph atlases. The constructor records which face files
 * can be read, Lay picks or opens the atlas for a face and pixel size, decodes the text, breaks it
 * into lines and places the glyphs, and EndFrame advances the frame count by which idle atlases
 * are freed. Lay works in the shared buffers codes_, lines_ and placed_, so each layout that gets
 * as far as placing glyphs overwrites the previous glyph list. A returned atlas pointer holds only
 * until EndFrame erases that atlas.
 */
#include "engine/backend/gl/GlTextAtlases.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "engine/Console.hpp"

namespace engine::gl {
namespace {

bool Readable(const std::string& path) {
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

// Decodes UTF-8 into code points; a malformed sequence becomes U+FFFD, one per bad byte.
void Decode(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? c : length == 2 ? (c & 0x1Fu) : length == 3 ? (c & 0x0Fu) : (c & 0x07u);
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= n;
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char next = s[i + static_cast<std::size_t>(k)];
            valid = (next & 0xC0u) == 0x80u;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(length);
        if (code != U'\r') out.push_back(code);
    }
}

}  // namespace

GlTextAtlases::GlTextAtlases(std::string defaultFace, const std::vector<std::pair<std::string, std::string>>& faces,
                             int keepFrames, int maxTextureSide)
    : keepFrames_(keepFrames), maxSide_(maxTextureSide) {
    // The default face goes in first and stays at index 0, which FaceIndex falls back to and the
    // duplicate search below steps over.
    faces_.push_back(Face{std::string(), std::move(defaultFace), false});
    if (TTF_Init() != 0) {
        Console::LogWarning(std::string("SDL_ttf could not start, text is not drawn: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    faces_[0].available = Readable(faces_[0].path);
    // Lay returns an empty layout while this is false, even for a named face that is readable, so
    // the fallback to face 0 always lands on a face that was found.
    fontAvailable_ = faces_[0].available;
    if (!fontAvailable_) Console::LogWarning("Font not found, text is not drawn: " + faces_[0].path);
    for (const auto& [name, path] : faces) {
        if (name.empty()) continue;
        const bool available = Readable(path);
        if (!available)
            Console::LogWarning("Font face not found, texts of the font " + name + " use the default face: " + path);
        // A name listed twice keeps one entry, and the later path replaces the earlier one.
        auto same = std::find_if(faces_.begin() + 1, faces_.end(), [&](const Face& f) { return f.name == name; });
        if (same != faces_.end())
            *same = Face{name, path, available};
        else
            faces_.push_back(Face{name, path, available});
    }
    // Lay clears these buffers without giving up their capacity, so they allocate again only for a
    // longer string than any before.
    codes_.reserve(256);
    lines_.reserve(16);
    placed_.reserve(256);
}

GlTextAtlases::~GlTextAtlases() {
    // The atlases were built on open fonts, so they must go before SDL_ttf shuts down; left to
    // member destruction, they would outlive TTF_Quit.
    atlases_.clear();
    if (ttfStarted_) TTF_Quit();
}

int GlTextAtlases::FaceIndex(std::string_view font) const {
    for (std::size_t i = 1; i < faces_.size(); ++i)
        if (faces_[i].name == font) return faces_[i].available ? static_cast<int>(i) : 0;
    return 0;
}

// The key uses the resolved face index, so fonts that fall back to the default share its atlases.
// Returns null when the font cannot be opened.
GlyphAtlas* GlTextAtlases::Atlas(int face, int pixelSize) {
    const auto key = std::make_pair(face, pixelSize);
    auto it = atlases_.find(key);
    if (it != atlases_.end()) return it->second.get();
    const Face& f = faces_[static_cast<std::size_t>(face)];
    TTF_Font* font = f.available ? TTF_OpenFont(f.path.c_str(), pixelSize) : nullptr;
    if (!font) {
        if (f.available) Console::LogWarning(std::string("Font could not be opened: ") + TTF_GetError());
        return nullptr;
    }
    return atlases_.emplace(key, std::make_unique<GlyphAtlas>(font, maxSide_)).first->second.get();
}

// Sums the advances of a range of codes_, so it is meaningful only after Lay has decoded the
// current text.
int GlTextAtlases::Advance(GlyphAtlas& atlas, std::size_t begin, std::size_t end) {
    int pen = 0;
    for (std::size_t k = begin; k < end; ++k) pen += atlas.Get(codes_[k]).advance;
    return pen;
}

GlTextAtlases::Layout GlTextAtlases::Lay(std::string_view text, int pixelSize, int wrapWidth, int hAlign,
                                         std::string_view font) {
    Layout out;
    if (text.empty() || !fontAvailable_) return out;
    GlyphAtlas* atlas = Atlas(FaceIndex(font), std::clamp(pixelSize, 1, 1000));
    if (!atlas) return out;
    // Marks the atlas as used in this frame; EndFrame measures its idle time from here.
    atlas->lastUsed = frame_;
    Decode(text, codes_);

    // Lines: each paragraph (ended by a line break) broken to fit the wrap width.
    lines_.clear();
    const std::size_t n = codes_.size();
    // Runs at least once, so lines_ is never empty and the height below never counts minus one
    // line skips. A trailing line break adds an empty last line.
    for (std::size_t p = 0;;) {
        std::size_t e = p;
        while (e < n && codes_[e] != U'\n') ++e;
        std::size_t s = p;
        while (wrapWidth > 0) {
            int pen = 0;
            std::size_t k = s, space = e;
            while (k < e) {
                const int advance = atlas->Get(codes_[k]).advance;
                // The first glyph of a line is accepted even when wider than the wrap width;
                // otherwise s would not move and the loop would never end.
                if (pen + advance > wrapWidth && k > s) break;
                pen += advance;
                if (codes_[k] == U' ') space = k;
                ++k;
            }
            if (k >= e) break;
            // Broken at the space that does not fit or the last one that does (the space goes), else inside
            // the word.
            if (codes_[k] == U' ') space = k;
            // space starts at e, which lies beyond k, so it means no space was seen; a space at s
            // itself is not used either, as it would make an empty line. With advances of 10 and a
            // wrap width of 35, "ab cd" stops at c, ends the line at 2 and resumes at 3, while
            // "abcdef" is cut at 3.
            const bool atSpace = space <= k && space > s;
            const std::size_t lineEnd = atSpace ? space : k;
            lines_.push_back({s, lineEnd, Advance(*atlas, s, lineEnd)});
            s = atSpace ? space + 1 : k;
        }
        lines_.push_back({s, e, Advance(*atlas, s, e)});
        if (e >= n) break;
        p = e + 1;
    }

    int width = 0;
    for (const Line& line : lines_) width = std::max(width, line.width);
    if (wrapWidth > 0 && lines_.size() > 1) width = std::max(width, wrapWidth);
    out.width = width;
    out.height = atlas->lineSkip() * static_cast<int>(lines_.size() - 1) + atlas->lineHeight();

    placed_.clear();
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        // In a block 35 wide, a line of 20 starts at 7 when centred and at 15 when aligned right.
        int pen = hAlign == 1 ? (width - line.width) / 2 : hAlign == 2 ? width - line.width : 0;
        const float top = static_cast<float>(atlas->lineSkip() * static_cast<int>(l));
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const GlyphAtlas::Glyph& g = atlas->Get(codes_[k]);
            if (g.drawable)
                placed_.push_back({static_cast<float>(pen + g.offset), top, static_cast<float>(g.width),
                                   static_cast<float>(g.height), static_cast<float>(g.x), static_cast<float>(g.y),
                                   static_cast<float>(g.x + g.width), static_cast<float>(g.y + g.height)});
            // The pen moves for glyphs that are not drawable too, which keeps their gap in the
            // line.
            pen += g.advance;
        }
    }
    // The atlas may have grown while the glyphs were placed: texture coordinates from its final size.
    const float aw = static_cast<float>(atlas->width()), ah = static_cast<float>(atlas->height());
    // Until here u and v hold atlas pixels; x 64 in an atlas 256 wide becomes 0.25.
    for (Placed& p : placed_) {
        p.u0 /= aw;
        p.u1 /= aw;
        p.v0 /= ah;
        p.v1 /= ah;
    }
    out.atlas = atlas;
    out.glyphs = &placed_;
    return out;
}

void GlTextAtlases::EndFrame() {
    ++frame_;
    // Idle atlases are looked for only on every 60th frame, so one can outlive keepFrames_. With
    // 100, an atlas last used at frame 10 survives the check at 60 (idle 50) and is freed at 120
    // (idle 110).
    if (frame_ % 60 != 0) return;
    for (auto it = atlases_.begin(); it != atlases_.end();) {
        if (frame_ - it->second->lastUsed > static_cast<std::uint64_t>(std::max(0, keepFrames_)))
            it = atlases_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine::gl
