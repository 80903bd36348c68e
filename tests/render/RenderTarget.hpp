#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Screen.hpp"
#include "engine/backend/gl/GlBackend.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"

namespace render_test {

enum class Kind { Gl, Software };

inline const char* NameOf(Kind kind) { return kind == Kind::Gl ? "gl" : "software"; }

// One offscreen window of either backend, installed while it lives, and the last frame read back from it.
// OpenGL needs a context: where none can be made the test is skipped with the reason, except on CI (CI=true),
// whose machine makes one through Mesa, so there it fails.
class RenderTarget {
public:
    // Opens the window; false (the test skipped or failed) when the backend cannot be had.
    // `windowed`: as a window a person looks at (multisampled), not as a screenshot's.
    bool Open(Kind kind, int windowWidth, int windowHeight, int cacheFrames = 300, bool windowed = false) {
        kind_ = kind;
        options.videoDriver = "offscreen";
        options.windowWidth = windowWidth;
        options.windowHeight = windowHeight;
        options.audio = false;
        options.vsync = false;
        options.cacheFrames = cacheFrames;
        if (kind == Kind::Software) {
            options.software = true;
            software = engine::sdl::SdlBackend::Create(options);
            if (!software) {
                ADD_FAILURE() << "the offscreen software window did not open";
                return false;
            }
            software->Install();
            return true;
        }
        std::string error;
        gl = engine::gl::GlBackend::Create(options, windowed, error);
        if (!gl) {
            const char* ci = std::getenv("CI");
            if (ci && std::string(ci) == "true")
                ADD_FAILURE() << "no OpenGL context on CI: " << error;
            else
                std::printf("skipped: no OpenGL context can be made here: %s\n", error.c_str());
            return false;
        }
        gl->Install();
        return true;
    }
    void Close() {
        gl.reset();
        software.reset();
    }

    engine::IRenderBackend& backend() const {
        return gl ? static_cast<engine::IRenderBackend&>(*gl) : static_cast<engine::IRenderBackend&>(*software);
    }

    void Grab() {
        ASSERT_TRUE(backend().Capture(rgba, width, height));
        ASSERT_GT(width, 0);
    }
    // The pixel at a logical screen point (y up).
    const std::uint8_t* Pixel(engine::Vector2 screen) const {
        const float sx = static_cast<float>(width) / static_cast<float>(engine::Screen::width());
        const float sy = static_cast<float>(height) / static_cast<float>(engine::Screen::height());
        const int x = std::clamp(static_cast<int>(screen.x * sx), 0, width - 1);
        const int y =
            std::clamp(static_cast<int>((static_cast<float>(engine::Screen::height()) - screen.y) * sy), 0, height - 1);
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    }

    engine::sdl::SdlOptions options;
    std::unique_ptr<engine::gl::GlBackend> gl;
    std::unique_ptr<engine::sdl::SdlBackend> software;
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;

private:
    Kind kind_ = Kind::Gl;
};

// Colour channels match within a tolerance (bytes).
inline ::testing::AssertionResult Near(const std::uint8_t* p, int r, int g, int b, int tolerance) {
    if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2])
                                         << ") is not near (" << r << ", " << g << ", " << b << ")";
}
inline ::testing::AssertionResult Near(const std::uint8_t* p, engine::Color c, int tolerance) {
    const engine::Color32 e = engine::Color32::FromColor(c);
    return Near(p, e.r, e.g, e.b, tolerance);
}

// The brightness both backends give a surface of world normal `n` facing the camera: the fixed key light
// from the upper left in front of the scene plus ambient light.
inline float LightOf(engine::Vector3 n) {
    const engine::Vector3 toLight = engine::Vector3(-0.25f, 0.45f, -1.0f).normalized();
    return std::min(1.0f, 0.45f + 0.6f * std::max(0.0f, engine::Vector3::Dot(n.normalized(), toLight)));
}

}  // namespace render_test
