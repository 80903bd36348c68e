#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Strings rendered once with SDL2_ttf (white, so one texture serves every colour through colour
// modulation) and kept while they are drawn. Each text is drawn in the face of its font (by the font's name;
// unknown names use the default face), with one opened font per face and pixel size. Keyed by face, text,
// pixel size, wrap width and alignment; lookups do not allocate. Entries not drawn for `keepFrames` frames
// are dropped.
class SdlTextCache {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;  // null: nothing visible (empty text, missing font, failed render)
        unsigned handle = 0;             // with an uploader instead of a renderer: the uploaded copy (0: none)
        int width = 0;
        int height = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, std::string fontPath, int keepFrames = 300);
    // Without a renderer: each rendered string goes to `upload` (white RGBA rows, top row first), which
    // returns a handle (0: failed); `release` frees a handle when its entry is dropped.
    struct Uploader {
        std::function<unsigned(const SDL_Surface& surface)> upload;
        std::function<void(unsigned handle)> release;
    };
    SdlTextCache(Uploader uploader, std::string fontPath, int keepFrames = 300);
    // Adds (or replaces) the face file of a font name.
    void AddFace(std::string fontName, std::string path);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    bool fontAvailable() const { return fontAvailable_; }

    // `pixelSize` is the font size on the target; `wrapWidth` > 0 breaks lines to fit; `hAlign` is 0 left,
    // 1 centre, 2 right for the wrapped lines.
    const Rendered& Get(std::string_view text, int pixelSize, int wrapWidth, int hAlign, std::string_view font = {});
    // The face file that texts of this font name are drawn in.
    const std::string& FacePath(std::string_view font) const { return faces_[FaceIndex(font)].path; }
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
        int face = 0;
    };
    struct KeyView {
        std::string_view text;
        int size = 0;
        int wrap = 0;
        int align = 0;
        int face = 0;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const noexcept;
        std::size_t operator()(const Key& k) const noexcept {
            return (*this)(KeyView{k.text, k.size, k.wrap, k.align, k.face});
        }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.text, k.size, k.wrap, k.align, k.face}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const noexcept {
            KeyView x = view(a), y = view(b);
            return x.size == y.size && x.wrap == y.wrap && x.align == y.align && x.face == y.face && x.text == y.text;
        }
    };
    struct Entry {
        Rendered rendered;
        std::uint64_t lastUsed = 0;
    };

    struct Face {
        std::string name;  // empty for the default face
        std::string path;
        bool available = false;
        std::unordered_map<int, TTF_Font*> fonts;  // by pixel size
    };

    int FaceIndex(std::string_view font) const;
    TTF_Font* Font(int face, int pixelSize);
    Rendered Render(std::string_view text, int face, int pixelSize, int wrapWidth, int hAlign);

    void Release(Rendered& rendered);
    void Start();

    SDL_Renderer* renderer_;
    Uploader uploader_;
    int keepFrames_;
    bool fontAvailable_ = false;
    bool ttfStarted_ = false;
    std::vector<Face> faces_;  // [0] is the default face
    std::unordered_map<Key, Entry, Hash, Equal> entries_;
    std::string scratch_;
    std::uint64_t frame_ = 0;
    std::uint64_t renders_ = 0;
};

}  // namespace engine::sdl
