#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Strings rendered once with SDL2_ttf (white, so one texture serves every colour through colour
// modulation) and kept while they are drawn. Keyed by text, pixel size, wrap width and alignment; lookups
// do not allocate. Entries not drawn for `keepFrames` frames are dropped.
class SdlTextCache {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr; // null: nothing visible (empty text, missing font, failed render)
        int width = 0;
        int height = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, std::string fontPath, int keepFrames = 300);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    bool fontAvailable() const { return fontAvailable_; }

    // `pixelSize` is the font size on the target; `wrapWidth` > 0 breaks lines to fit; `hAlign` is 0 left,
    // 1 centre, 2 right for the wrapped lines.
    const Rendered& Get(std::string_view text, int pixelSize, int wrapWidth, int hAlign);
    void EndFrame();
    void Clear();

    std::size_t size() const { return entries_.size(); }
    std::uint64_t renders() const { return renders_; }

private:
    struct Key {
        std::string text;
        int size = 0;
        int wrap = 0;
        int align = 0;
    };
    struct KeyView {
        std::string_view text;
        int size = 0;
        int wrap = 0;
        int align = 0;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const noexcept;
        std::size_t operator()(const Key& k) const noexcept { return (*this)(KeyView{k.text, k.size, k.wrap, k.align}); }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.text, k.size, k.wrap, k.align}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B> bool operator()(const A& a, const B& b) const noexcept {
            KeyView x = view(a), y = view(b);
            return x.size == y.size && x.wrap == y.wrap && x.align == y.align && x.text == y.text;
        }
    };
    struct Entry {
        Rendered rendered;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize);
    Rendered Render(std::string_view text, int pixelSize, int wrapWidth, int hAlign);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    int keepFrames_;
    bool fontAvailable_ = false;
    bool ttfStarted_ = false;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::unordered_map<Key, Entry, Hash, Equal> entries_;
    std::string scratch_;
    std::uint64_t frame_ = 0;
    std::uint64_t renders_ = 0;
};

} // namespace engine::sdl
