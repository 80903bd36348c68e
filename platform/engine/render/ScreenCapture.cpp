/*
 * Reads a backend's last frame back as RGBA bytes and turns it into a texture or a PNG on disk.
 * Both routes call Capture and then FromTopRowFirst, which turns the rows over and makes the
 * pixels opaque. WritePng goes on to encode that texture, write the bytes under a temporary name
 * and rename the result into place. Failures come back as null or false.
 */
#include "engine/render/ScreenCapture.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/Console.hpp"

#include "engine/Math.hpp"
#include "engine/render/IRenderBackend.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/world/Texture2D.hpp"

namespace engine {

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    return CaptureScreenshotAsTexture(RenderSystem::Instance().backend());
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(IRenderBackend& backend) {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    if (!backend.Capture(rgba, width, height)) return nullptr;
    return FromTopRowFirst(rgba, width, height);
}

bool ScreenCapture::WritePng(IRenderBackend& backend, const std::string& path, std::vector<std::uint8_t>& scratch) {
    int width = 0;
    int height = 0;
    if (!backend.Capture(scratch, width, height)) {
        Console::LogWarning("The screenshot could not be read back from the renderer; " + path + " is not written");
        return false;
    }
    // A null image, from a frame without size or with too few bytes, becomes an empty PNG here, so
    // it ends in the same branch as a failed encode.
    std::shared_ptr<Texture2D> image = FromTopRowFirst(scratch, width, height);
    std::vector<std::uint8_t> png = image ? image->EncodeToPNG() : std::vector<std::uint8_t>();
    if (png.empty()) {
        Console::LogWarning("The screenshot could not be encoded; " + path + " is not written");
        return false;
    }
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Closing flushes the buffered bytes, so the test below also catches an error that shows
        // up only then. It also ends the writing before the file is removed or renamed.
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            Console::LogWarning("The screenshot could not be written to " + path);
            return false;
        }
    }
    std::error_code error;
    // With the error code argument a failed rename is reported in `error` instead of thrown, so
    // the temporary file can still be removed.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        Console::LogWarning("The screenshot could not be written to " + path + ": " + error.message());
        return false;
    }
    Console::Log("Screenshot written to " + path);
    return true;
}

std::shared_ptr<Texture2D> ScreenCapture::FromTopRowFirst(const std::vector<std::uint8_t>& rgba, int width,
                                                          int height) {
    // The product is formed in std::size_t, since width * height * 4 could overflow an int. A
    // buffer longer than needed is accepted and its tail ignored.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return nullptr;
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Turns the rows over: with height 3, texture row 0 reads source row 2 and texture row 2
        // reads source row 0.
        const std::uint8_t* row = &rgba[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4];
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                Color32(p[0], p[1], p[2], 255);
        }
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels32(pixels);
    return texture;
}

}  // namespace engine
