#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Math.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Texture2D;
}

namespace engine::sdl {

// Engine textures uploaded to the renderer once and kept while they are drawn. An entry is uploaded again
// when the texture's size, version or pixel buffer changes; a few sampled pixels also guard against a new
// texture taking a freed one's address. Entries not drawn for `keepFrames` frames are dropped.
class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer, int keepFrames = 300);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The renderer's copy of `texture` (null when it cannot be made, for example a 0 x 0 texture).
    SDL_Texture* Get(const Texture2D& texture);
    // Ends a frame: drops what was not used lately.
    void EndFrame();
    void Clear();

    std::size_t size() const { return entries_.size(); }
    std::uint64_t uploads() const { return uploads_; }

    // A few pixels of `texture` (corners and centre): with its size, version and buffer they tell whether a
    // copy made earlier still shows it.
    static std::array<Color32, 4> Sample(const Texture2D& texture);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint32_t version = 0;
        const void* pixels = nullptr;
        std::array<Color32, 4> samples{};
        std::uint64_t lastUsed = 0;
    };

    bool Upload(const Texture2D& texture, Entry& entry);

    SDL_Renderer* renderer_;
    int keepFrames_;
    std::unordered_map<const Texture2D*, Entry> entries_;
    std::vector<std::uint8_t> staging_;
    std::uint64_t frame_ = 0;
    std::uint64_t uploads_ = 0;
};

}  // namespace engine::sdl
