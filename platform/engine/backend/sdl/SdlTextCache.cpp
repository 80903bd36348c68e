/*
 * Turns strings into white images through SDL_ttf and keeps each result until it has gone undrawn
 * for a while. Get looks up the text with its size, wrap width, alignment and face number; on a
 * miss Render opens the font if needed, draws the string and hands it to the renderer or to the
 * uploader. Get stamps entries with frame_, which EndFrame advances and compares to find stale
 * ones. The cache owns its fonts and images, so it must be destroyed while the renderer or the
 * uploader's target still exists.
 */
#include "engine/backend/sdl/SdlTextCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "engine/Console.hpp"

namespace engine::sdl {

// Mixes the same five fields that Equal compares. The Key overload forwards here, so a stored key
// and a borrowed view of equal content hash alike, which lookup by view depends on.
std::size_t SdlTextCache::Hash::operator()(const KeyView& k) const noexcept {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    h ^= static_cast<std::size_t>(k.size) * 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::size_t>(k.wrap) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<std::size_t>(k.align) + (h << 6) + (h >> 2);
    h ^= static_cast<std::size_t>(k.face) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return h;
}

namespace {

bool Readable(const std::string& path) {
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string fontPath, int keepFrames)
    : renderer_(renderer), keepFrames_(keepFrames) {
    faces_.push_back(Face{std::string(), std::move(fontPath), false, {}});
    Start();
}

SdlTextCache::SdlTextCache(Uploader uploader, std::string fontPath, int keepFrames)
    : renderer_(nullptr), uploader_(std::move(uploader)), keepFrames_(keepFrames) {
    faces_.push_back(Face{std::string(), std::move(fontPath), false, {}});
    Start();
}

// Frees whichever copy exists, the texture or the uploaded handle, then blanks the record so that
// a second call does nothing.
void SdlTextCache::Release(Rendered& rendered) {
    if (rendered.texture) SDL_DestroyTexture(rendered.texture);
    if (rendered.handle && uploader_.release) uploader_.release(rendered.handle);
    rendered = Rendered{};
}

// If SDL_ttf does not start, the default face stays unavailable: Font then yields null and Get
// hands out empty results instead of failing. ttfStarted_ also makes the destructor call TTF_Quit
// only after a successful TTF_Init.
void SdlTextCache::Start() {
    if (TTF_Init() != 0) {
        Console::LogWarning(std::string("SDL_ttf could not start, text is not drawn: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    faces_[0].available = Readable(faces_[0].path);
    fontAvailable_ = faces_[0].available;
    if (!fontAvailable_) Console::LogWarning("Font not found, text is not drawn: " + faces_[0].path);
}

void SdlTextCache::AddFace(std::string fontName, std::string path) {
    const bool available = ttfStarted_ && Readable(path);
    if (ttfStarted_ && !available)
        Console::LogWarning("Font face not found, texts of the font " + fontName + " use the default face: " + path);
    // A replaced face keeps its index, and that index is part of the entry keys. Its open fonts
    // and all rendered strings must therefore go, or texts would still show the old file. A new
    // face needs no Clear: its texts get a new index, and their entries made with the default face
    // age out.
    for (Face& face : faces_) {
        if (face.name != fontName || fontName.empty()) continue;
        for (auto& [size, font] : face.fonts)
            if (font) TTF_CloseFont(font);
        face.fonts.clear();
        face.path = std::move(path);
        face.available = available;
        Clear();
        return;
    }
    faces_.push_back(Face{std::move(fontName), std::move(path), available, {}});
}

int SdlTextCache::FaceIndex(std::string_view font) const {
    // Starts at 1 because 0 is the default face, which is also the answer for unknown names and
    // for faces whose file could not be read.
    for (std::size_t i = 1; i < faces_.size(); ++i)
        if (faces_[i].name == font) return faces_[i].available ? static_cast<int>(i) : 0;
    return 0;
}

SdlTextCache::~SdlTextCache() {
    Clear();
    for (Face& face : faces_) {
        for (auto& [size, font] : face.fonts)
            if (font) TTF_CloseFont(font);
        face.fonts.clear();
    }
    // Fonts have to be closed before SDL_ttf shuts down, so this comes last.
    if (ttfStarted_) TTF_Quit();
}

void SdlTextCache::Clear() {
    for (auto& [key, entry] : entries_) Release(entry.rendered);
    entries_.clear();
}

TTF_Font* SdlTextCache::Font(int faceIndex, int pixelSize) {
    Face& face = faces_[static_cast<std::size_t>(faceIndex)];
    auto it = face.fonts.find(pixelSize);
    if (it != face.fonts.end()) return it->second;
    TTF_Font* font = face.available ? TTF_OpenFont(face.path.c_str(), pixelSize) : nullptr;
    if (face.available && !font) Console::LogWarning(std::string("Font could not be opened: ") + TTF_GetError());
    // A failed open is stored as null too, so the warning appears once per face and size and the
    // file is not tried again each frame.
    face.fonts.emplace(pixelSize, font);
    return font;
}

SdlTextCache::Rendered SdlTextCache::Render(std::string_view text, int face, int pixelSize, int wrapWidth, int hAlign) {
    Rendered out;
    TTF_Font* font = Font(face, pixelSize);
    if (!font || text.empty()) return out;
    scratch_.assign(text);  // SDL_ttf wants a terminated string
    TTF_SetFontWrappedAlign(font, hAlign == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : hAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, scratch_.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!surface) return out;
    if (renderer_)
        out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    else if (uploader_.upload)
        out.handle = uploader_.upload(*surface);
    // The size is taken before the surface is freed. The uploader also sees the surface only
    // during its call, so it must copy the pixels it wants to keep.
    out.width = surface->w;
    out.height = surface->h;
    SDL_FreeSurface(surface);
    if (out.texture) {
        SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    }
    ++renders_;
    return out;
}

const SdlTextCache::Rendered& SdlTextCache::Get(std::string_view text, int pixelSize, int wrapWidth, int hAlign,
                                                std::string_view font) {
    // Clamped before the key is built, so sizes 0 and 1 share one entry, as do 1000 and 1200.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const int face = FaceIndex(font);
    KeyView view{text, pixelSize, wrapWidth, hAlign, face};
    auto it = entries_.find(view);
    if (it == entries_.end()) {
        Entry entry;
        entry.rendered = Render(text, face, pixelSize, wrapWidth, hAlign);
        // Empty results are stored as well, so a text that cannot be drawn is not rendered again
        // on every call. The returned reference holds until the entry is dropped by EndFrame,
        // Clear or a face replacement.
        it = entries_.emplace(Key{std::string(text), pixelSize, wrapWidth, hAlign, face}, entry).first;
    }
    it->second.lastUsed = frame_;
    return it->second.rendered;
}

void SdlTextCache::EndFrame() {
    ++frame_;
    // The sweep runs on every 60th frame only. With keepFrames 300, an entry last used at frame 10
    // survives the sweep at 300 (290 frames old) and goes at 360 (350 frames old).
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames_)) {
            Release(it->second.rendered);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
