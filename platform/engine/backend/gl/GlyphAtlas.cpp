/*
 * Packs glyphs into the texture on demand. Get looks a code point up in its tables and calls
 * Render on a miss; Render rasterises the glyph, has Reserve find a place, writes the cell into
 * coverage_ and sends that rectangle with Upload. Reserve fills shelves from left to right and
 * calls Grow when the next shelf would not fit. The constructor, the destructor and each first use
 * of a glyph may call GL, so they need the owning context to be current.
 */
#include "engine/backend/gl/GlyphAtlas.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "engine/Console.hpp"

namespace engine::gl {
namespace {

// A pixel of space around each cell, so linear filtering of a scaled string never reads its neighbour.
constexpr int kGap = 1;

// Smallest power of two that is not below `v`: 252 gives 256, 300 gives 512, and anything up to 1
// gives 1.
int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

}  // namespace

// A null font is accepted: the line metrics stay 0 and Render then hands out empty glyphs. With a
// line height of 20 the first size is 256 by 128, from 21 * 12 = 252 and 21 * 4 = 84 rounded up.
GlyphAtlas::GlyphAtlas(TTF_Font* font, int maxSide) : font_(font), maxSide_(std::max(64, maxSide)) {
    lineHeight_ = font_ ? TTF_FontHeight(font_) : 0;
    lineSkip_ = font_ ? TTF_FontLineSkip(font_) : 0;
    // Wide enough for a dozen cells of the tallest glyphs, a few shelves to start with.
    width_ = std::min(maxSide_, std::max(256, NextPowerOfTwo((lineHeight_ + kGap) * 12)));
    height_ = std::min(maxSide_, std::max(64, NextPowerOfTwo((lineHeight_ + kGap) * 4)));
    coverage_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampled as white with the coverage as alpha.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    // Rows are packed one byte a pixel, so GL must not assume that they start on four-byte
    // boundaries. The setting belongs to the context, hence the return to the default of 4
    // afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width_, height_, 0, GL_RED, GL_UNSIGNED_BYTE, coverage_.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

GlyphAtlas::~GlyphAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
    if (font_) TTF_CloseFont(font_);
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codePoint) {
    if (codePoint < latin_.size()) {
        // A separate flag marks what was tried, so a blank or failed glyph is not rendered again
        // at each use.
        if (!latinKnown_[codePoint]) {
            latin_[codePoint] = Render(codePoint);
            latinKnown_[codePoint] = true;
        }
        return latin_[codePoint];
    }
    auto it = others_.find(codePoint);
    if (it == others_.end()) it = others_.emplace(codePoint, Render(codePoint)).first;
    return it->second;
}

// The early returns hand back what is known so far: once the metrics are read, the advance is set
// even if nothing can be drawn, so the pen still moves. `drawable` turns true only after the cell
// has its place and its pixels.
GlyphAtlas::Glyph GlyphAtlas::Render(char32_t codePoint) {
    Glyph glyph;
    if (!font_) return glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &advance) != 0)
        return glyph;
    glyph.advance = advance;
    if (maxX <= minX) return glyph;  // a space: it only moves the pen
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(codePoint), white);
    if (!rendered) return glyph;
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on either endianness, which
    // the copy below relies on when it reads byte 3.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return glyph;
    // The rendered cell starts at the glyph's left edge where that lies left of the pen, else at the pen.
    glyph.offset = std::min(0, minX);
    glyph.width = surface->w;
    // A shelf is only one line tall, so a taller cell is cut rather than written into the shelf
    // below.
    glyph.height = std::min(surface->h, lineHeight_);
    int x = 0, y = 0;
    if (!Reserve(glyph.width, x, y)) {
        if (!fullLogged_) Console::LogWarning("A glyph atlas is full; glyphs that do not fit in it are not drawn");
        fullLogged_ = true;
        SDL_FreeSurface(surface);
        return glyph;
    }
    for (int row = 0; row < glyph.height; ++row) {
        const auto* source = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
        std::uint8_t* target = &coverage_[static_cast<std::size_t>(y + row) * static_cast<std::size_t>(width_) +
                                          static_cast<std::size_t>(x)];
        for (int col = 0; col < glyph.width; ++col) target[col] = source[col * 4 + 3];
    }
    SDL_FreeSurface(surface);
    glyph.x = x;
    glyph.y = y;
    glyph.drawable = true;
    Upload(x, y, glyph.width, glyph.height);
    ++glyphCount_;
    return glyph;
}

bool GlyphAtlas::Reserve(int width, int& x, int& y) {
    const int shelf = lineHeight_ + kGap;
    // Growing adds height, never width, so a cell wider than the whole atlas is refused before the
    // pen moves.
    if (width + kGap > width_) return false;
    // In an atlas 256 wide, cells 100 wide land at x 0 and 101; a third would end at 303, so it
    // opens the next shelf.
    if (penX_ + width + kGap > width_) {
        penX_ = 0;
        penY_ += shelf;
    }
    while (penY_ + shelf > height_)
        if (!Grow()) return false;
    x = penX_;
    y = penY_;
    penX_ += width + kGap;
    return true;
}

bool GlyphAtlas::Grow() {
    if (height_ >= maxSide_) return false;
    height_ = std::min(maxSide_, height_ * 2);
    // The width is fixed, so the new rows are appended and the pixel positions of placed glyphs
    // stay true. Normalised coordinates do change with the height and must be worked out from the
    // current one.
    coverage_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width_, height_, 0, GL_RED, GL_UNSIGNED_BYTE, coverage_.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return true;
}

void GlyphAtlas::Upload(int x, int y, int width, int height) const {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The cell is a window into the wider coverage_ rows, so GL has to step a full atlas width
    // from one row to the next.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE,
        &coverage_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace engine::gl
