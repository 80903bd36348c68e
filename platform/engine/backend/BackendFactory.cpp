/*
 * Chooses what a run paints through, trying the candidates in order: headless if no window is
 * wanted or no display is found, then OpenGL, then SDL's software renderer, and headless again if
 * that window does not open. The chosen window is wrapped in a WindowBackend, which installs it at
 * once and owns it from then on. Only a request that insists on OpenGL can end in a null result.
 */
#include "engine/backend/BackendFactory.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/Console.hpp"
#include "engine/backend/gl/GlBackend.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"

namespace engine {
namespace {

// Headless: the render system stays uninstalled (frames paint nothing) and sound goes to the null device.
class NullBackend final : public Backend {
public:
    const char* Name() const override { return "null"; }
    bool HasWindow() const override { return false; }
    bool RequestScreenshot(const std::string&, int) override { return false; }
};

// A window backend (software or OpenGL) behind the one interface.
template <class Window>
class WindowBackend final : public Backend {
public:
    // The name is kept as a pointer, not copied, so it must outlive the backend; string literals
    // do.
    WindowBackend(std::unique_ptr<Window> window, const char* name) : window_(std::move(window)), name_(name) {
        window_->Install();
    }
    const char* Name() const override { return name_; }
    bool HasWindow() const override { return true; }
    bool RequestScreenshot(const std::string& path, int frame) override {
        window_->RequestScreenshot(path, frame);
        return true;
    }
    bool ScreenshotFailed() const override { return window_->screenshotFailed(); }

private:
    std::unique_ptr<Window> window_;  // uninstalls itself when it goes
    const char* name_;
};

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (display && *display) || (wayland && *wayland);
}

bool IsWindowlessDriver(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

// Printed whatever the console's level: which renderer a window is drawn by.
void Announce(const BackendRequest& request, const std::string& line) {
    if (!request.announce) return;
    std::printf("Corvane: renderer %s\n", line.c_str());
    // Flushed so the line appears at once even when stdout is a pipe or a file, where it would be
    // buffered.
    std::fflush(stdout);
}

}  // namespace

std::unique_ptr<Backend> BackendFactory::CreateNull() { return std::make_unique<NullBackend>(); }

std::unique_ptr<Backend> BackendFactory::Create(const BackendRequest& request, std::string* failure) {
    if (!request.window) return CreateNull();
    sdl::SdlOptions options;
    if (request.maxWindowHeight > 0) options.maxWindowHeight = request.maxWindowHeight;
    std::string driver;
    if (const char* env = std::getenv("SDL_VIDEODRIVER")) driver = env;
    // The offscreen and dummy drivers need no display, so naming one in SDL_VIDEODRIVER skips this
    // check. Any other driver name does not.
    if (!IsWindowlessDriver(driver) && !HasDisplay()) {
        if (!request.offscreenWithoutDisplay) {
            Console::Log("No display (DISPLAY and WAYLAND_DISPLAY are unset): running headless");
            return CreateNull();
        }
        options.videoDriver = "offscreen";
    }
    // A screenshot's frames are read back, not looked at: no multisampling and no vsync for them.
    const bool windowed = !request.offscreenWithoutDisplay;

    std::string reason;
    if (request.renderer != Renderer::Software) {
        if (auto gl = gl::GlBackend::Create(options, windowed, reason)) {
            // Announced only once the window exists, and before the move below, which leaves gl
            // empty.
            Announce(request, "gl (" + gl->description() + ")");
            return std::make_unique<WindowBackend<gl::GlBackend>>(std::move(gl), "gl");
        }
        // Default falls through to the software renderer with a warning, while Gl gives up here. A
        // Gl request that went headless above never gets this far and receives the null backend
        // instead.
        if (request.renderer == Renderer::Gl) {
            if (failure) *failure = "OpenGL is not available: " + reason;
            return nullptr;
        }
        Console::LogWarning("OpenGL is not available, drawing with the software renderer: " + reason);
    } else {
        // On this path reason holds no error; it only completes the announced line.
        reason = "asked for with --renderer software";
    }
    options.software = true;
    std::unique_ptr<sdl::SdlBackend> window = sdl::TryCreateWindowBackend(options);
    // Unlike a failed Gl request, this is not reported through failure: the run goes on headless.
    if (!window) return CreateNull();
    Announce(request, "software (" + reason + ")");
    return std::make_unique<WindowBackend<sdl::SdlBackend>>(std::move(window), "sdl");
}

}  // namespace engine
