#include "engine/backend/BackendFactory.hpp"

#include <utility>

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

class SdlWindowBackend final : public Backend {
public:
    explicit SdlWindowBackend(std::unique_ptr<sdl::SdlBackend> window) : window_(std::move(window)) { window_->Install(); }
    const char* Name() const override { return "sdl"; }
    bool HasWindow() const override { return true; }
    bool RequestScreenshot(const std::string& path, int frame) override {
        window_->RequestScreenshot(path, frame);
        return true;
    }

private:
    std::unique_ptr<sdl::SdlBackend> window_;  // uninstalls itself when it goes
};

}  // namespace

std::unique_ptr<Backend> BackendFactory::CreateNull() { return std::make_unique<NullBackend>(); }

std::unique_ptr<Backend> BackendFactory::Create(const BackendRequest& request) {
    if (!request.window) return CreateNull();
    sdl::SdlOptions options;
    std::unique_ptr<sdl::SdlBackend> window = sdl::TryCreateWindowBackend(options);
    if (!window && request.offscreenWithoutDisplay) {
        options.videoDriver = "offscreen";
        options.software = true;
        window = sdl::TryCreateWindowBackend(options);
    }
    if (!window) return CreateNull();
    return std::make_unique<SdlWindowBackend>(std::move(window));
}

}  // namespace engine
