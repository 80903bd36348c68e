#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class IRenderBackend;
class Texture2D;

// The last rendered frame as a texture (bottom row first, like every engine texture), read from the render
// backend in use.
class ScreenCapture {
public:
    // Null when the backend cannot read its frame back.
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
    // The same from a given backend.
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture(IRenderBackend& backend);
    // Rows of RGBA bytes, the top row first (as backends read them), turned into a texture; the alpha
    // channel is opaque since the screen is.
    // Writes the backend's last frame to `path` as a PNG: the file is written under a temporary name beside
    // it and renamed into place, so a failed read-back or write never leaves an empty or partial image where
    // the caller asked for one. False (logged) on any failure. `scratch` is reused for the pixels.
    static bool WritePng(IRenderBackend& backend, const std::string& path, std::vector<std::uint8_t>& scratch);
    static std::shared_ptr<Texture2D> FromTopRowFirst(const std::vector<std::uint8_t>& rgba, int width, int height);
};

}  // namespace engine
