#pragma once

#include <memory>
#include <string>

namespace engine {

// What draws a window's frames.
enum class Renderer {
    Default,   // OpenGL where a context can be made, else the software renderer (with one warning line)
    Gl,        // OpenGL only: no context is a failure
    Software,  // SDL's software renderer
};

// What a run asks of the machine's screen.
struct BackendRequest {
    // A window where a display can be opened; false: headless even where one exists.
    bool window = true;
    // When no display can be opened, paint into SDL's offscreen driver instead of running headless (a
    // screenshot needs painted frames).
    bool offscreenWithoutDisplay = false;
    Renderer renderer = Renderer::Default;
    // The window's largest height (0: the default); its width follows the screen's aspect.
    int maxWindowHeight = 0;
    // A window prints which renderer draws it ("Corvane: renderer ...") once, whatever the console's level.
    bool announce = true;
};

// The backend a run paints, hears and reads input through, installed into the engine while it lives.
class Backend {
public:
    virtual ~Backend() = default;
    // "null" (headless: nothing is painted, no sound device), "gl" (a window drawn by OpenGL) or "sdl" (a
    // window drawn by SDL's software renderer).
    virtual const char* Name() const = 0;
    virtual bool HasWindow() const = 0;
    // With a window: writes the `frame`-th painted frame from now on (1 = the next) as a PNG, then asks the
    // application to quit. False without a window.
    virtual bool RequestScreenshot(const std::string& path, int frame) = 0;
    // True once a requested screenshot could not be read back or written (the file was left alone).
    virtual bool ScreenshotFailed() const { return false; }
};

// The one place that turns a request into a backend: a window drawn by OpenGL or by the software renderer
// when one is wanted and opens, else the null backend.
class BackendFactory {
public:
    // Null only when `request.renderer` is Gl and no OpenGL window could be made: `failure` then holds the
    // driver's reason.
    static std::unique_ptr<Backend> Create(const BackendRequest& request, std::string* failure = nullptr);
    // The headless backend, whatever the display.
    static std::unique_ptr<Backend> CreateNull();
};

}  // namespace engine
