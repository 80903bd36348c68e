#pragma once

#include <memory>
#include <string>

namespace engine {

// What a run asks of the machine's screen.
struct BackendRequest {
    // A window where a display can be opened; false: headless even where one exists.
    bool window = true;
    // When no display can be opened, paint into SDL's offscreen driver instead of running headless (a
    // screenshot needs painted frames).
    bool offscreenWithoutDisplay = false;
};

// The backend a run paints, hears and reads input through, installed into the engine while it lives.
class Backend {
public:
    virtual ~Backend() = default;
    // "null" (headless: nothing is painted, no sound device) or "sdl" (a desktop window).
    virtual const char* Name() const = 0;
    virtual bool HasWindow() const = 0;
    // With a window: writes the `frame`-th painted frame from now on (1 = the next) as a PNG, then asks the
    // application to quit. False without a window.
    virtual bool RequestScreenshot(const std::string& path, int frame) = 0;
};

// The one place that turns a request into a backend: the SDL window when one is wanted and opens, else the
// null backend. A backend of another kind joins here.
class BackendFactory {
public:
    static std::unique_ptr<Backend> Create(const BackendRequest& request);
    // The headless backend, whatever the display.
    static std::unique_ptr<Backend> CreateNull();
};

}  // namespace engine
