#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlInput.hpp"
#include "engine/backend/sdl/SdlOptions.hpp"
#include "engine/backend/sdl/SdlWindowServices.hpp"
#include "engine/render/IRenderBackend.hpp"
#include "engine/world/CameraProjection.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
union SDL_Event;

namespace engine {
struct DrawCommand;
struct CameraView;
class Texture2D;
}  // namespace engine

namespace engine::sdl {

class SdlTextCache;
class SdlTextureCache;
class SdlAudioBackend;

// The desktop window. It paints the engine's draw list each frame (rectangles and sprites as textured
// quads, text through SDL2_ttf, meshes projected through their camera), turns the left mouse button into
// the single touch of a phone (down, drag, up at the logical screen position) and the window's close
// button into a quit request, and can install a mixer-backed sound device.
//
// The frame is painted into a render target of the window's pixel size (the logical screen scaled to
// fit), which is then copied to the window; Capture reads that target, so a capture works after the
// frame was presented and under the offscreen video driver.
//
// Use: auto window = TryCreateWindowBackend(options); if (window) window->Install(); ... FrameHost::Run.
// For `--screenshot FILE --frames N`: window->RequestScreenshot(FILE, N) writes the N-th rendered frame
// as a PNG and asks the application to quit; WriteScreenshot(FILE) writes the last frame at once.
class SdlBackend final : public engine::IRenderBackend {
public:
    // Opens the window; null (reason logged, and in `error` when given) when SDL cannot.
    static std::unique_ptr<SdlBackend> Create(const SdlOptions& options, std::string* error = nullptr);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Becomes the render backend, adds the frame host's input hook (PumpEvents) and, when the options ask
    // for sound and a device opens, installs the mixer as the audio backend. Uninstall (also run by the
    // destructor) undoes what is still in place.
    void Install();
    void Uninstall();
    bool installed() const { return services_.installed(); }
    bool hasAudio() const { return services_.hasAudio(); }

    // IRenderBackend.
    void BeginFrame(int width, int height, Color clearColor) override;
    void Submit(const DrawList& list) override;
    void EndFrame() override;
    bool Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    // Writes the last painted frame as a PNG; false (logged) when it cannot.
    bool WriteScreenshot(const std::string& path);
    // Writes the `frame`-th frame painted from now on (1 = the next one), then asks the application to quit.
    void RequestScreenshot(std::string path, int frame);
    // True once a screenshot asked for could not be written.
    bool screenshotFailed() const { return screenshotFailed_; }

    // Drains SDL's event queue into pointer input and quit requests (the input hook calls it each frame).
    void PumpEvents();
    // Handles one event (mouse and window events; others are ignored). True when it was used.
    bool HandleEvent(const SDL_Event& event);

    // Window points to logical screen pixels (y up from the bottom) and back.
    Vector2 WindowToScreen(float x, float y) const;
    Vector2 ScreenToTarget(Vector2 screen) const;

    int logicalWidth() const { return logicalWidth_; }
    int logicalHeight() const { return logicalHeight_; }
    int targetWidth() const { return targetWidth_; }
    int targetHeight() const { return targetHeight_; }
    int framesPainted() const { return framesPainted_; }
    const SdlTextCache& textCache() const { return *text_; }
    const SdlTextureCache& textureCache() const { return *textures_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    explicit SdlBackend(const SdlOptions& options);
    bool Open(std::string& error);
    bool EnsureTarget(int width, int height);

    void DrawQuad(const DrawCommand& c);
    void AddRadialVertices(const DrawCommand& c);
    // `unitPixels`: screen pixels per unit of the command's font size (1 for screen-space UI).
    void DrawText(const DrawCommand& c, float unitPixels);
    // Meshes seen through one camera one after another are painted together: their triangles are sorted
    // far to near across all of them, so a large mesh (the ground around a pit) and the small ones inside
    // it overlap correctly. AddMesh projects into the batch; FlushMeshes paints it.
    void AddMesh(const DrawCommand& c, const CameraView& view, const CameraProjection& projection);
    void FlushMeshes();
    // Adds the part of triangle (a, b, c) in front of the near plane: one or two triangles.
    void AddClippedTriangle(std::size_t a, std::size_t b, std::size_t c, float nearPlane,
                            const CameraProjection& projection, SDL_Texture* texture);
    void AddBatchTriangle(std::size_t a, std::size_t b, std::size_t c, SDL_Texture* texture);
    static bool IsAxisAligned(const DrawCommand& c);
    void CopyQuad(const DrawCommand& c, SDL_Texture* texture);
    void AddQuadVertices(const DrawCommand& c);
    void Flush();
    SDL_Texture* TextureOf(const DrawCommand& c);

    SdlOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    bool videoStarted_ = false;
    std::unique_ptr<SdlTextCache> text_;
    std::unique_ptr<SdlTextureCache> textures_;
    SdlWindowServices services_;

    int logicalWidth_ = 0, logicalHeight_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    int windowWidth_ = 0, windowHeight_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    bool frameOpen_ = false;
    int framesPainted_ = 0;

    // The batch being collected: consecutive quads with one texture go out in one geometry call.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    const Texture2D* lastEngineTexture_ = nullptr;
    SDL_Texture* lastTexture_ = nullptr;
    // Mesh scratch, reused every frame.
    std::vector<SDL_Vertex> meshVertices_;
    std::vector<float> meshDepth_;
    std::vector<std::uint8_t> meshVisible_;
    std::vector<std::uint32_t> triangleOrder_;
    std::vector<float> triangleDepth_;
    std::vector<int> meshTriangles_;   // three batch vertex indices per triangle
    std::vector<Vector3> meshWorld_;   // world position per batch vertex (for clipping)
    std::vector<Vector2> meshScreen_;  // screen position per batch vertex (for clipping)
    std::vector<SDL_Texture*> triangleTexture_;
    std::vector<int> meshIndices_;
    int meshCamera_ = -1;  // the camera of the batch, -1 when empty
    std::vector<CameraProjection> projections_;

    SdlInput input_;
    std::string screenshotPath_;
    int screenshotFrame_ = 0;
    bool screenshotFailed_ = false;
    std::vector<std::uint8_t> captureScratch_;
};

// The window when one can be opened: null, with the reason logged, when there is no display (neither
// DISPLAY nor WAYLAND_DISPLAY set and no offscreen or dummy driver asked for through the options or
// SDL_VIDEODRIVER) or SDL fails, so the program goes on headless.
std::unique_ptr<SdlBackend> TryCreateWindowBackend(const SdlOptions& options = {});

}  // namespace engine::sdl
