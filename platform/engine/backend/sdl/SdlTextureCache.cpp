/*
 * Keeps one renderer texture per engine texture, found by the engine texture's address. Get
 * compares what it recorded at the last upload with the texture's present state and calls Upload
 * only on a difference; EndFrame advances the frame count and sweeps out entries that were not
 * requested lately. The renderer must outlive the cache, whose destructor destroys the textures.
 */
#include "engine/backend/sdl/SdlTextureCache.hpp"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/Console.hpp"
#include "engine/world/Texture2D.hpp"

namespace engine::sdl {

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, int keepFrames)
    : renderer_(renderer), keepFrames_(keepFrames) {}

SdlTextureCache::~SdlTextureCache() { Clear(); }

void SdlTextureCache::Clear() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries_.clear();
}

std::array<Color32, 4> SdlTextureCache::Sample(const Texture2D& texture) {
    // Needs a texture of at least 1 x 1, which Get checks first. A 4 x 6 texture is sampled at
    // (0,0), (3,5), (2,3) and (1,4).
    int w = texture.width(), h = texture.height();
    return {texture.GetPixel32(0, 0), texture.GetPixel32(w - 1, h - 1), texture.GetPixel32(w / 2, h / 2),
            texture.GetPixel32(w / 3, (2 * h) / 3)};
}

SDL_Texture* SdlTextureCache::Get(const Texture2D& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
    Entry& entry = entries_[&texture];
    entry.lastUsed = frame_;
    const void* pixels = texture.GetPixels32().data();
    // The cheap comparisons come first and the pixel samples last. An edit that misses the four
    // sampled pixels is noticed only through the version or the buffer address.
    if (entry.texture && entry.width == texture.width() && entry.height == texture.height() &&
        entry.version == texture.version() && entry.pixels == pixels && entry.samples == Sample(texture))
        return entry.texture;
    // On failure Upload has already erased the entry, so the reference must not be touched after
    // this return.
    if (!Upload(texture, entry)) return nullptr;
    entry.pixels = pixels;
    entry.version = texture.version();
    entry.samples = Sample(texture);
    return entry.texture;
}

bool SdlTextureCache::Upload(const Texture2D& texture, Entry& entry) {
    int w = texture.width(), h = texture.height();
    // A texture of unchanged size is kept and only its pixels are replaced; a new size needs a new
    // texture.
    if (entry.texture && (entry.width != w || entry.height != h)) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!entry.texture) {
            Console::LogWarning(std::string("SDL texture creation failed: ") + SDL_GetError());
            entries_.erase(&texture);
            return false;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        entry.width = w;
        entry.height = h;
    }
    // The engine keeps rows bottom first; the renderer wants the top row first.
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    staging_.resize(rowBytes * static_cast<std::size_t>(h));
    auto src = texture.GetPixels32();
    // With h = 3, source row 0 lands in staging row 2 and source row 2 in row 0. The copy relies
    // on a pixel being four bytes in R, G, B, A order, which is how SDL_PIXELFORMAT_RGBA32 lies in
    // memory.
    for (int y = 0; y < h; ++y)
        std::memcpy(&staging_[static_cast<std::size_t>(h - 1 - y) * rowBytes],
                    &src[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)], rowBytes);
    SDL_UpdateTexture(entry.texture, nullptr, staging_.data(), static_cast<int>(rowBytes));
    ++uploads_;
    return true;
}

void SdlTextureCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    // The sweep uses the keys only as addresses and never reads through them, so an entry whose
    // engine texture is already gone can still be dropped.
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames_)) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
