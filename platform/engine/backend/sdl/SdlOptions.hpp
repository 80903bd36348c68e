#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/FontAsset.hpp"

namespace engine::sdl {

// How the desktop window is opened. Sizes of 0 mean "choose": the logical screen is engine::Screen's size,
// the window keeps its aspect and is at most maxWindowHeight pixels tall.
struct SdlOptions {
    // Empty: the application's product name.
    std::string title;
    int windowWidth = 0;
    int windowHeight = 0;
    int maxWindowHeight = 960;
    // A video driver to ask SDL for ("offscreen" paints without a display); empty: SDL's choice
    // (SDL_VIDEODRIVER is honoured).
    std::string videoDriver;
    // Use SDL's software renderer (always used by the offscreen and dummy drivers).
    bool software = false;
    bool vsync = true;
    // Open the sound device and install the mixer as the audio backend.
    bool audio = true;
    // The face of texts whose font names none of fontFaces.
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Font asset name -> face file. Each text is drawn in the face of its font.
    std::vector<std::pair<std::string, std::string>> fontFaces = ShippedFaces();
    // Rendered strings and uploaded textures not drawn for this many frames are dropped.
    int cacheFrames = 300;

    static std::vector<std::pair<std::string, std::string>> ShippedFaces() {
        std::vector<std::pair<std::string, std::string>> faces;
        for (const FontFace& face : ShippedFontFaces) faces.emplace_back(face.name, face.file);
        return faces;
    }
};

// The window's size for a logical screen of logicalWidth x logicalHeight under `options`.
inline void ChooseWindowSize(const SdlOptions& options, int logicalWidth, int logicalHeight, int& width, int& height) {
    width = options.windowWidth;
    height = options.windowHeight;
    const double aspect = static_cast<double>(logicalWidth) / logicalHeight;
    if (width <= 0 && height <= 0) height = std::min(logicalHeight, std::max(1, options.maxWindowHeight));
    if (width <= 0) width = std::max(1, static_cast<int>(std::lround(height * aspect)));
    if (height <= 0) height = std::max(1, static_cast<int>(std::lround(width / aspect)));
}

}  // namespace engine::sdl
