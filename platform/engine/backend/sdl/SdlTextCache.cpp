#include "engine/backend/sdl/SdlTextCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "engine/Console.hpp"

namespace engine::sdl {

std::size_t SdlTextCache::Hash::operator()(const KeyView& k) const noexcept {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    h ^= static_cast<std::size_t>(k.size) * 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::size_t>(k.wrap) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<std::size_t>(k.align) + (h << 6) + (h >> 2);
    return h;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string fontPath, int keepFrames)
    : renderer_(renderer), fontPath_(std::move(fontPath)), keepFrames_(keepFrames) {
    if (TTF_Init() != 0) {
        Console::LogWarning(std::string("SDL_ttf could not start, text is not drawn: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    if (std::FILE* f = std::fopen(fontPath_.c_str(), "rb")) {
        std::fclose(f);
        fontAvailable_ = true;
    } else {
        Console::LogWarning("Font not found, text is not drawn: " + fontPath_);
    }
}

SdlTextCache::~SdlTextCache() {
    Clear();
    for (auto& [size, font] : fonts_)
        if (font)
            TTF_CloseFont(font);
    fonts_.clear();
    if (ttfStarted_)
        TTF_Quit();
}

void SdlTextCache::Clear() {
    for (auto& [key, entry] : entries_)
        if (entry.rendered.texture)
            SDL_DestroyTexture(entry.rendered.texture);
    entries_.clear();
}

TTF_Font* SdlTextCache::Font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end())
        return it->second;
    TTF_Font* font = fontAvailable_ ? TTF_OpenFont(fontPath_.c_str(), pixelSize) : nullptr;
    if (fontAvailable_ && !font)
        Console::LogWarning(std::string("Font could not be opened: ") + TTF_GetError());
    fonts_.emplace(pixelSize, font);
    return font;
}

SdlTextCache::Rendered SdlTextCache::Render(std::string_view text, int pixelSize, int wrapWidth, int hAlign) {
    Rendered out;
    TTF_Font* font = Font(pixelSize);
    if (!font || text.empty())
        return out;
    scratch_.assign(text); // SDL_ttf wants a terminated string
    TTF_SetFontWrappedAlign(font, hAlign == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : hAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, scratch_.c_str(), white,
                                                          static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!surface)
        return out;
    out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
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

const SdlTextCache::Rendered& SdlTextCache::Get(std::string_view text, int pixelSize, int wrapWidth, int hAlign) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    KeyView view{text, pixelSize, wrapWidth, hAlign};
    auto it = entries_.find(view);
    if (it == entries_.end()) {
        Entry entry;
        entry.rendered = Render(text, pixelSize, wrapWidth, hAlign);
        it = entries_.emplace(Key{std::string(text), pixelSize, wrapWidth, hAlign}, entry).first;
    }
    it->second.lastUsed = frame_;
    return it->second.rendered;
}

void SdlTextCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0)
        return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames_)) {
            if (it->second.rendered.texture)
                SDL_DestroyTexture(it->second.rendered.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::sdl
