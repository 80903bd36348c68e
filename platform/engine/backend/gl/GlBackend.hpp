#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/SdlInput.hpp"
#include "engine/backend/sdl/SdlOptions.hpp"
#include "engine/backend/sdl/SdlWindowServices.hpp"
#include "engine/render/IRenderBackend.hpp"
#include "engine/world/GpuCopies.hpp"

struct SDL_Window;
union SDL_Event;

namespace engine {
struct DrawCommand;
struct CameraView;
class Mesh;
class Texture2D;
}  // namespace engine

namespace engine::gl {
class GlTextAtlases;

// The desktop window drawn by OpenGL 3.3 core. World items (meshes, world sprites and world text) are
// depth tested and written against a 24-bit depth buffer, each camera with its own; opaque meshes go out
// first, one instanced call per mesh and texture with the per-renderer colour as an instance attribute, then
// the camera's other items in the draw list's far-to-near order with alpha blending. The UI canvases follow
// in screen space without depth, in the list's canvas and hierarchy order. Meshes with normals are lit by
// the fixed key light and ambient level the software backend uses; meshes without normals are unlit.
//
// Text is drawn from glyph atlases, one per face and pixel size. Meshes and textures are uploaded once and kept on the GPU while they are drawn: a mesh
// again when its revision changes, a texture when its pixels do. A mesh's or texture's copy is freed when the
// mesh or texture is destroyed; what has not been drawn for the options' cacheFrames frames is freed too.
// Closed meshes (every edge shared by two triangles running opposite ways) are drawn with their back faces
// culled; open ones show both sides. A frame's instances and quad vertices are streamed into two buffers that
// are re-specified once per frame, each draw reading its own range, and state the frame already set (program,
// vertex array, texture, depth test, culling, viewport, uniforms) is not sent again. The frame is drawn into
// an offscreen framebuffer (4x multisampled in a window when the driver offers it) that is resolved, shown
// and read back by Capture (rows flipped to top first).
class GlBackend final : public engine::IRenderBackend, private engine::GpuCopies::Listener {
public:
    // Opens the window and its context; null with the driver's reason in `error` when it cannot.
    // `windowed` false (screenshots): no multisampling, no vsync.
    static std::unique_ptr<GlBackend> Create(const sdl::SdlOptions& options, bool windowed, std::string& error);
    ~GlBackend() override;
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    // Becomes the render backend, adds the input hook and, when asked for, the mixer. Uninstall (also run by
    // the destructor) undoes what is still in place.
    void Install();
    void Uninstall();

    // IRenderBackend.
    void BeginFrame(int width, int height, Color clearColor) override;
    void Submit(const DrawList& list) override;
    void EndFrame() override;
    bool Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    bool WriteScreenshot(const std::string& path);
    void RequestScreenshot(std::string path, int frame);
    bool screenshotFailed() const { return screenshotFailed_; }

    bool HandleEvent(const SDL_Event& event) { return input_.HandleEvent(event); }
    Vector2 WindowToScreen(float x, float y) const;

    // "VERSION, RENDERER" of the context.
    const std::string& description() const { return description_; }
    int targetWidth() const { return targetWidth_; }
    int targetHeight() const { return targetHeight_; }
    int samples() const { return samples_; }
    // GPU objects held for meshes, textures and text (each a buffer set or a texture; text one glyph atlas per
    // face and size).
    std::size_t liveMeshes() const { return meshes_.size(); }
    std::size_t liveTextures() const { return textures_.size(); }
    std::size_t liveTexts() const;
    std::size_t liveObjects() const { return liveMeshes() + liveTextures() + liveTexts(); }
    // Draw calls of the last frame.
    int drawCalls() const { return drawCalls_; }
    int framesPainted() const { return framesPainted_; }

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
        bool lit = false;
        // Closed meshes cull their back faces; `clockwise` is the winding their outward faces show on screen.
        bool closed = false;
        bool clockwise = true;
        std::uint64_t revision = 0;
        std::uint64_t lastUsed = 0;
    };
    struct GpuTexture {
        unsigned id = 0;
        int width = 0, height = 0;
        std::uint32_t version = 0;
        const void* pixels = nullptr;
        std::array<Color32, 4> samples{};
        std::uint64_t lastUsed = 0;
    };
    struct Instance {
        const GpuMesh* mesh;
        unsigned texture;
        std::uint32_t command;
        bool mirrored;  // a negative scale turns the mesh's winding over
    };
    struct QuadVertex {
        float x, y, z;
        float r, g, b, a;
        float u, v;
    };
    // A buffer the frame's vertices or instances are streamed into, front to back: its storage is orphaned at
    // the frame's first write (the driver hands out fresh memory instead of waiting for the last frame's
    // draws) and again only when it has to grow, so each draw reads its own range and nothing is re-specified
    // per draw.
    struct StreamBuffer {
        unsigned id = 0;
        std::size_t capacity = 0;  // bytes
        std::size_t cursor = 0;    // bytes written this frame
        bool fresh = false;        // orphaned this frame
    };
    // What is bound, so that unchanged state is not sent again; kUnknown where something else may have
    // changed it.
    static constexpr unsigned kUnknown = ~0u;
    struct BoundState {
        unsigned program = kUnknown, vao = kUnknown, arrayBuffer = kUnknown, texture = kUnknown;
        int depthTest = -1, cull = -1;
        unsigned frontFace = kUnknown;
        int lit = -1, textured = -1;
        int viewport[4] = {-1, -1, -1, -1};
        bool quadTargetSet = false;
    };

    GlBackend(const sdl::SdlOptions& options, bool windowed);
    bool Open(std::string& error);
    bool CompilePrograms(std::string& error);
    bool EnsureTargets(int width, int height);
    void ReleaseTargets();
    void Resized();

    const GpuMesh* MeshOf(const Mesh& mesh);
    unsigned TextureOf(const Texture2D* texture);
    void DropUnused();
    void FreeMesh(GpuMesh& gpu);
    void MeshDestroyed(const Mesh& mesh) override;
    void TextureDestroyed(const Texture2D& texture) override;

    void DrawCamera(const DrawList& list, std::size_t begin, std::size_t end);
    void AddQuad(const DrawCommand& c, const CameraView* view);
    void AddText(const DrawCommand& c, const CameraView* view, float unitPixels);
    void AddVertex(float x, float y, float z, Color color, float u, float v);
    void FlushQuads();
    void UseQuadProgram(bool depth);
    float DepthOf(float distance, const CameraView* view) const;
    // Writes `bytes` into `stream` and returns the byte offset they start at.
    std::size_t Append(StreamBuffer& stream, const void* data, std::size_t bytes);
    void UseProgram(unsigned program);
    void BindVertexArray(unsigned vao);
    void BindArrayBuffer(unsigned buffer);
    void BindTexture(unsigned texture);
    void SetDepthTest(bool on);
    void SetCulling(bool on, unsigned frontFace);
    void SetViewport(int x, int y, int width, int height);
    void CheckErrors(const char* where);

    sdl::SdlOptions options_;
    bool windowed_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    std::string description_;
    sdl::SdlInput input_;
    std::unique_ptr<GlTextAtlases> text_;
    sdl::SdlWindowServices services_;

    int logicalWidth_ = 0, logicalHeight_ = 0;
    int windowWidth_ = 0, windowHeight_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    int samples_ = 0;
    unsigned msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    unsigned resolveFbo_ = 0, resolveColor_ = 0, resolveDepth_ = 0;
    bool frameOpen_ = false;
    bool drewFrame_ = false;
    int framesPainted_ = 0;
    int drawCalls_ = 0;
    std::uint64_t frame_ = 0;

    unsigned meshProgram_ = 0, quadProgram_ = 0;
    int meshViewProj_ = -1, meshCameraPos_ = -1, meshLit_ = -1, meshTextured_ = -1, meshSampler_ = -1;
    int quadTarget_ = -1, quadSampler_ = -1;
    StreamBuffer instanceBuffer_;
    unsigned quadVao_ = 0;
    StreamBuffer quadBuffer_;
    BoundState bound_;
    // The depth buffer holds only its clear value (nothing depth tested was drawn since it was cleared).
    bool depthClean_ = false;
    unsigned white_ = 0;
    unsigned quadTexture_ = 0;
    bool quadDepth_ = false;

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture2D*, GpuTexture> textures_;
    std::vector<Instance> instances_;
    std::vector<float> instanceData_;
    std::vector<QuadVertex> quads_;
    std::vector<std::uint8_t> captureScratch_;
    std::vector<std::uint32_t> deferred_;

    std::string screenshotPath_;
    int screenshotFrame_ = 0;
    bool screenshotFailed_ = false;
    bool errorLogged_ = false;
};

}  // namespace engine::gl
