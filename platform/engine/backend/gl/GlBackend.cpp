#include "engine/backend/gl/GlBackend.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The GL driver keeps a few allocations of its own (compiled shader variants among them) until the process
// ends and then unloads the module that knows them, which the leak checker would report against the program:
// what it allocates while a context is made, used and destroyed is left out of the check.
#define CORVANE_DRIVER_ALLOCATIONS __lsan::ScopedDisabler driverAllocations
#include <dlfcn.h>
#include <link.h>
#include <cstring>
namespace {
// A threaded driver allocates on a thread of its own, out of the disabler's reach; what it leaves at exit is
// left to the leak checker's suppressions, which can name the driver only while its module is mapped: the
// driver's modules are kept loaded until the process ends.
void KeepDriverModulesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libgallium")))
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
}  // namespace
#else
namespace {
void KeepDriverModulesLoaded() {}
}  // namespace
#define CORVANE_DRIVER_ALLOCATIONS
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioSettings.hpp"
#include "engine/backend/gl/GlTextAtlases.hpp"
#include "engine/backend/sdl/RadialFill.hpp"
#include "engine/backend/sdl/SdlAudioBackend.hpp"
#include "engine/backend/sdl/SdlTextureCache.hpp"
#include "engine/backend/sdl/TextPlacement.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/Texture2D.hpp"

namespace engine::gl {
namespace {

// Floats per mesh vertex: position, normal, colour, uv.
constexpr int kVertexFloats = 12;
// Floats per instance: the model matrix, the normal matrix and the renderer's colour.
constexpr int kInstanceFloats = 16 + 9 + 4;
// The largest piece a frame's streamed data is uploaded in.
constexpr std::size_t kUploadPiece = 4096;

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 iModel;
layout(location = 8) in mat3 iNormal;
layout(location = 11) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform bool uLit;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vec4 color = clamp(aColor * iColor, 0.0, 1.0);
    float light = 1.0;
    if (uLit) {
        // The fixed key light from the upper left in front of the scene plus ambient light; both sides of a
        // surface are lit alike (the side facing the camera).
        vec3 n = iNormal * aNormal;
        float len = length(n);
        if (len > 1e-6) {
            n /= len;
            if (dot(n, uCamera - world.xyz) < 0.0) n = -n;
            light = min(1.0, 0.45 + 0.6 * max(0.0, dot(n, normalize(vec3(-0.25, 0.45, -1.0)))));
        }
    }
    vColor = vec4(color.rgb * light, color.a);
    vUv = aUv;
}
)";

const char* kMeshFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform bool uTextured;
out vec4 oColor;
void main() {
    oColor = uTextured ? vColor * texture(uTexture, vUv) : vColor;
}
)";

const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform vec2 uTarget;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = vec4(aPosition.x / uTarget.x * 2.0 - 1.0, aPosition.y / uTarget.y * 2.0 - 1.0, aPosition.z, 1.0);
    vColor = aColor;
    vUv = aUv;
}
)";

const char* kQuadFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    oColor = vColor * texture(uTexture, vUv);
}
)";

bool isWindowlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Column-major 4 x 4 matrices, as GL takes them.
using Matrix = std::array<float, 16>;

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float v = 0;
            for (int k = 0; k < 4; ++k)
                v += a[static_cast<std::size_t>(k * 4 + r)] * b[static_cast<std::size_t>(c * 4 + k)];
            m[static_cast<std::size_t>(c * 4 + r)] = v;
        }
    return m;
}

// World to clip space for a camera: camera space has x right, y up and z the depth in front (the engine's
// left-handed convention), which GL's clip space shares; its x and y map to the camera's pixel rect.
Matrix ViewProjection(const CameraView& v) {
    const Quaternion inverse = Quaternion::Inverse(v.rotation);
    const Vector3 cx = inverse * Vector3(1, 0, 0), cy = inverse * Vector3(0, 1, 0), cz = inverse * Vector3(0, 0, 1);
    const Vector3 t = inverse * (-v.position);
    const Matrix view{cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
    const float aspect = v.pixelRect.height > 0 ? v.pixelRect.width / v.pixelRect.height : 1.0f;
    const float n = v.nearClipPlane, f = std::max(v.farClipPlane, v.nearClipPlane + 1e-3f);
    Matrix p{};
    if (v.orthographic) {
        const float h = std::max(v.orthographicSize, 1e-6f);
        p[0] = 1.0f / (h * aspect);
        p[5] = 1.0f / h;
        p[10] = 2.0f / (f - n);
        p[14] = -(f + n) / (f - n);
        p[15] = 1;
    } else {
        const float h = std::tan(v.fieldOfView * 0.5f * Mathf::Deg2Rad);
        p[0] = 1.0f / (h * aspect);
        p[5] = 1.0f / h;
        p[10] = (f + n) / (f - n);
        p[11] = 1;
        p[14] = -2.0f * f * n / (f - n);
    }
    return Multiply(p, view);
}

unsigned Compile(GLenum type, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("a shader did not compile: ") + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

unsigned Link(const char* vertex, const char* fragment, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("a shader program did not link: ") + log.data();
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Whether a mesh is closed: with vertices of the same position taken as one (flat-shaded meshes repeat them
// per face), every edge is used by exactly one triangle in each direction. `clockwise` then tells how its
// outward faces wind on screen, from the sign of its volume.
bool IsClosed(const Mesh& mesh, bool& clockwise) {
    const auto& vertices = mesh.vertices();
    const auto& triangles = mesh.triangles();
    if (triangles.size() < 12) return false;  // a closed surface needs four triangles at least
    std::map<std::array<float, 3>, std::uint32_t> welded;
    std::vector<std::uint32_t> id(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        id[i] = welded
                    .emplace(std::array<float, 3>{vertices[i].x, vertices[i].y, vertices[i].z},
                             static_cast<std::uint32_t>(welded.size()))
                    .first->second;
    std::unordered_map<std::uint64_t, int> edges;
    double volume = 0;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::uint32_t v[3] = {id[static_cast<std::size_t>(triangles[t])],
                                    id[static_cast<std::size_t>(triangles[t + 1])],
                                    id[static_cast<std::size_t>(triangles[t + 2])]};
        for (int e = 0; e < 3; ++e) {
            const std::uint32_t a = v[e], b = v[(e + 1) % 3];
            if (a == b) return false;  // a degenerate triangle has no side to cull
            if (++edges[(static_cast<std::uint64_t>(a) << 32) | b] > 1) return false;
        }
        const Vector3 p0 = vertices[static_cast<std::size_t>(triangles[t])];
        const Vector3 p1 = vertices[static_cast<std::size_t>(triangles[t + 1])];
        const Vector3 p2 = vertices[static_cast<std::size_t>(triangles[t + 2])];
        volume += static_cast<double>(Vector3::Dot(p0, Vector3::Cross(p1, p2)));
    }
    for (const auto& [key, count] : edges) {
        const std::uint64_t reverse = (key << 32) | (key >> 32);
        if (edges.find(reverse) == edges.end()) return false;
    }
    if (std::abs(volume) < 1e-9) return false;
    // Positive volume: each face's (p1 - p0) x (p2 - p0) points outward, which the camera (x right, y up,
    // looking along +z) sees turning clockwise.
    clockwise = volume > 0;
    return true;
}

// The atlas size world text of `pixelSize` pixels is laid out in: the size itself up to 16 pixels, then the
// next step of a ladder rising by an eighth (18, 21, 24, 27, 31, ...), so a glyph is never drawn more than
// about 11 % smaller than it was rasterised; from the largest size an atlas has on, the size itself.
int WorldTextAtlasSize(int pixelSize) {
    constexpr int kFirst = 16, kLast = 1000;
    if (pixelSize <= kFirst || pixelSize >= kLast) return pixelSize;
    int size = kFirst;
    while (size < pixelSize) size = (size * 9 + 7) / 8;
    return std::min(size, kLast);
}

bool Mirrored(const Transform& transform) {
    const Vector3 s = transform.lossyScale();
    return s.x * s.y * s.z < 0;
}

// Mesa's drivers can run the GL calls on a thread of their own: a call is queued and returns at once, as the
// other desktop drivers do by default, so the game's thread only hands the frame over while the driver (on
// a software rasteriser, its vertex work too) runs beside it; the swap waits for it. The driver reads the
// choice from the environment when the context is made; one made there already stands. Mesa says on stderr
// that an option came from the environment unless MESA_DEBUG is "silent", which is set too where nobody set
// it. What this sets is taken back once the context is made, so that nothing the program starts inherits it.
class ThreadedDriverChoice {
public:
    ThreadedDriverChoice() : glthread_(Set("mesa_glthread", "true")), debug_(Set("MESA_DEBUG", "silent")) {}
    ~ThreadedDriverChoice() {
        if (glthread_) unsetenv("mesa_glthread");
        if (debug_) unsetenv("MESA_DEBUG");
    }
    ThreadedDriverChoice(const ThreadedDriverChoice&) = delete;
    ThreadedDriverChoice& operator=(const ThreadedDriverChoice&) = delete;

private:
    static bool Set(const char* name, const char* value) {
        return std::getenv(name) == nullptr && setenv(name, value, 0) == 0;
    }
    bool glthread_, debug_;
};

Vector3 InverseScale(Vector3 scale) {
    auto inverse = [](float v) { return std::abs(v) > 1e-6f ? 1.0f / v : 0.0f; };
    return {inverse(scale.x), inverse(scale.y), inverse(scale.z)};
}

}  // namespace

std::unique_ptr<GlBackend> GlBackend::Create(const sdl::SdlOptions& options, bool windowed, std::string& error) {
    std::unique_ptr<GlBackend> backend(new GlBackend(options, windowed));
    CORVANE_DRIVER_ALLOCATIONS;
    if (!backend->Open(error)) return nullptr;
    GpuCopies::SetListener(backend.get());
    return backend;
}

GlBackend::GlBackend(const sdl::SdlOptions& options, bool windowed)
    : options_(options),
      windowed_(windowed),
      input_([this](float x, float y) { return WindowToScreen(x, y); }, [this] { Resized(); }) {}

GlBackend::~GlBackend() {
    CORVANE_DRIVER_ALLOCATIONS;
    GpuCopies::RemoveListener(this);
    Uninstall();
    if (context_) {
        text_.reset();
        for (auto& [mesh, gpu] : meshes_) FreeMesh(gpu);
        for (auto& [texture, gpu] : textures_) glDeleteTextures(1, &gpu.id);
        ReleaseTargets();
        if (instanceBuffer_.id) glDeleteBuffers(1, &instanceBuffer_.id);
        if (quadBuffer_.id) glDeleteBuffers(1, &quadBuffer_.id);
        if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
        if (white_) glDeleteTextures(1, &white_);
        if (meshProgram_) glDeleteProgram(meshProgram_);
        if (quadProgram_) glDeleteProgram(quadProgram_);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) sdl::SdlWindowServices::StopVideo();
}

bool GlBackend::Open(std::string& error) {
    const ThreadedDriverChoice threadedDriver;
    if (!sdl::SdlWindowServices::StartVideo(options_, error)) return false;
    videoStarted_ = true;
    const bool windowless = isWindowlessDriver(SDL_GetCurrentVideoDriver());
    logicalWidth_ = Screen::width() > 0 ? Screen::width() : 1080;
    logicalHeight_ = Screen::height() > 0 ? Screen::height() : 1920;
    int w = 0, h = 0;
    sdl::ChooseWindowSize(options_, logicalWidth_, logicalHeight_, w, h);

    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the frame is drawn into our own framebuffer
    std::string title = options_.title.empty() ? Application::productName() : options_.title;
    if (title.empty()) title = "Corvane";
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (windowed_ && !windowless) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        error = std::string("the window could not be made: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    KeepDriverModulesLoaded();
    if (epoxy_gl_version() < 33) {
        error = "the OpenGL context is older than 3.3";
        return false;
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    description_ = std::string(version ? version : "?") + ", " + (renderer ? renderer : "?");
    // Vsync and multisampling only where a person looks at the window.
    SDL_GL_SetSwapInterval(windowed_ && !windowless && options_.vsync ? 1 : 0);
    if (windowed_) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        samples_ = maxSamples >= 4 ? 4 : 0;
    }
    if (!CompilePrograms(error)) return false;

    glGenBuffers(1, &instanceBuffer_.id);
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadBuffer_.id);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_.id);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(7 * sizeof(float)));
    glBindVertexArray(0);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    int outW = 0, outH = 0;
    SDL_GL_GetDrawableSize(window_, &outW, &outH);
    if (!EnsureTargets(outW > 0 ? outW : w, outH > 0 ? outH : h)) {
        error = "the frame's framebuffer could not be made";
        return false;
    }
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    text_ = std::make_unique<GlTextAtlases>(options_.fontPath, options_.fontFaces, options_.cacheFrames,
                                            std::clamp(static_cast<int>(maxSide), 64, 4096));
    quads_.reserve(4096);
    instances_.reserve(1024);
    instanceData_.reserve(1024 * kInstanceFloats);
    CheckErrors("start-up");
    if (errorLogged_) {
        error = "OpenGL reported an error while starting";
        return false;
    }
    return true;
}

bool GlBackend::CompilePrograms(std::string& error) {
    meshProgram_ = Link(kMeshVertex, kMeshFragment, error);
    if (!meshProgram_) return false;
    quadProgram_ = Link(kQuadVertex, kQuadFragment, error);
    if (!quadProgram_) return false;
    meshViewProj_ = glGetUniformLocation(meshProgram_, "uViewProjection");
    meshCameraPos_ = glGetUniformLocation(meshProgram_, "uCamera");
    meshLit_ = glGetUniformLocation(meshProgram_, "uLit");
    meshTextured_ = glGetUniformLocation(meshProgram_, "uTextured");
    meshSampler_ = glGetUniformLocation(meshProgram_, "uTexture");
    quadTarget_ = glGetUniformLocation(quadProgram_, "uTarget");
    quadSampler_ = glGetUniformLocation(quadProgram_, "uTexture");
    // Both programs sample texture unit 0, the only one used.
    glUseProgram(meshProgram_);
    glUniform1i(meshSampler_, 0);
    glUseProgram(quadProgram_);
    glUniform1i(quadSampler_, 0);
    glUseProgram(0);
    return true;
}

void GlBackend::ReleaseTargets() {
    const unsigned fbos[2] = {msaaFbo_, resolveFbo_};
    for (unsigned fbo : fbos)
        if (fbo) glDeleteFramebuffers(1, &fbo);
    const unsigned buffers[3] = {msaaColor_, msaaDepth_, resolveDepth_};
    for (unsigned rb : buffers)
        if (rb) glDeleteRenderbuffers(1, &rb);
    if (resolveColor_) glDeleteRenderbuffers(1, &resolveColor_);
    msaaFbo_ = msaaColor_ = msaaDepth_ = resolveFbo_ = resolveColor_ = resolveDepth_ = 0;
}

bool GlBackend::EnsureTargets(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (resolveFbo_ && width == targetWidth_ && height == targetHeight_) return true;
    ReleaseTargets();
    auto storage = [&](unsigned& rb, GLenum format, int samples) {
        glGenRenderbuffers(1, &rb);
        glBindRenderbuffer(GL_RENDERBUFFER, rb);
        if (samples > 0)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    };
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    storage(resolveColor_, GL_RGBA8, 0);
    storage(resolveDepth_, GL_DEPTH_COMPONENT24, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, resolveDepth_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && samples_ > 0) {
        glGenFramebuffers(1, &msaaFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
        storage(msaaColor_, GL_RGBA8, samples_);
        storage(msaaDepth_, GL_DEPTH_COMPONENT24, samples_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // No multisampling after all: the single-sampled framebuffer serves.
            glDeleteFramebuffers(1, &msaaFbo_);
            glDeleteRenderbuffers(1, &msaaColor_);
            glDeleteRenderbuffers(1, &msaaDepth_);
            msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
            samples_ = 0;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        ReleaseTargets();
        return false;
    }
    targetWidth_ = width;
    targetHeight_ = height;
    return true;
}

void GlBackend::Resized() {
    if (!window_) return;
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    // The logical screen keeps its height and takes the window's shape, so the canvas scaler and the cameras'
    // aspect follow the new size.
    if (windowWidth_ > 0 && windowHeight_ > 0 && logicalHeight_ > 0) {
        const int width = std::max(
            1, static_cast<int>(std::lround(static_cast<double>(logicalHeight_) * windowWidth_ / windowHeight_)));
        Screen::SetSize(width, logicalHeight_);
    }
}

void GlBackend::Install() {
    services_.Install(
        *this, [this] { input_.Pump(); }, options_.audio);
}

void GlBackend::Uninstall() { services_.Uninstall(*this); }

Vector2 GlBackend::WindowToScreen(float x, float y) const {
    const float w = windowWidth_ > 0 ? static_cast<float>(windowWidth_) : 1.0f;
    const float h = windowHeight_ > 0 ? static_cast<float>(windowHeight_) : 1.0f;
    return {x * static_cast<float>(logicalWidth_) / w,
            static_cast<float>(logicalHeight_) - y * static_cast<float>(logicalHeight_) / h};
}

std::size_t GlBackend::liveTexts() const { return text_ ? text_->size() : 0; }

// ---- GPU copies -----------------------------------------------------------------------------------------

const GlBackend::GpuMesh* GlBackend::MeshOf(const Mesh& mesh) {
    GpuMesh& gpu = meshes_[&mesh];
    gpu.lastUsed = frame_;
    if (gpu.vao && gpu.revision == mesh.revision()) return gpu.indexCount > 0 ? &gpu : nullptr;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    gpu.revision = mesh.revision();
    const auto& vertices = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& colors = mesh.colors();
    const auto& uvs = mesh.uv();
    const bool hasNormals = normals.size() == vertices.size(), hasColors = colors.size() == vertices.size(),
               hasUv = uvs.size() == vertices.size();
    gpu.lit = hasNormals && !vertices.empty();
    gpu.closed = IsClosed(mesh, gpu.clockwise);
    // Uploads happen when a mesh is new or changed, never per frame: a local buffer is fine here.
    std::vector<float> data(vertices.size() * kVertexFloats);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        float* v = &data[i * kVertexFloats];
        const Vector3 n = hasNormals ? normals[i] : Vector3::zero();
        const Color c = hasColors ? colors[i] : Color::white();
        const Vector2 uv = hasUv ? uvs[i] : Vector2(0, 0);
        const float values[kVertexFloats] = {vertices[i].x, vertices[i].y, vertices[i].z, n.x, n.y,  n.z,
                                             c.r,           c.g,           c.b,           c.a, uv.x, uv.y};
        std::copy(values, values + kVertexFloats, v);
    }
    gpu.indexCount = static_cast<int>(mesh.triangles().size());
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(int)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    const GLsizei stride = kVertexFloats * sizeof(float);
    const int sizes[4] = {3, 3, 4, 2};
    const int offsets[4] = {0, 3, 6, 10};
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(static_cast<std::uintptr_t>(offsets[a]) * sizeof(float)));
    }
    // The instance attributes come from the shared instance buffer; their offsets are set per draw.
    for (GLuint a = 4; a < 12; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    bound_.vao = 0;
    bound_.arrayBuffer = gpu.vbo;
    return gpu.indexCount > 0 ? &gpu : nullptr;
}

unsigned GlBackend::TextureOf(const Texture2D* texture) {
    if (!texture) return white_;
    if (texture->width() <= 0 || texture->height() <= 0) return 0;
    GpuTexture& gpu = textures_[texture];
    gpu.lastUsed = frame_;
    const void* pixels = texture->GetPixels32().data();
    const auto samples = sdl::SdlTextureCache::Sample(*texture);
    if (gpu.id && gpu.width == texture->width() && gpu.height == texture->height() &&
        gpu.version == texture->version() && gpu.pixels == pixels && gpu.samples == samples)
        return gpu.id;
    if (!gpu.id) {
        glGenTextures(1, &gpu.id);
        glBindTexture(GL_TEXTURE_2D, gpu.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    // Engine rows run bottom first, as GL's do.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    gpu.width = texture->width();
    gpu.height = texture->height();
    gpu.version = texture->version();
    gpu.pixels = pixels;
    gpu.samples = samples;
    bound_.texture = gpu.id;
    return gpu.id;
}

void GlBackend::FreeMesh(GpuMesh& gpu) {
    bound_.vao = bound_.arrayBuffer = kUnknown;  // deleting a bound object unbinds it
    if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.vbo) glDeleteBuffers(1, &gpu.vbo);
    if (gpu.ibo) glDeleteBuffers(1, &gpu.ibo);
    gpu = GpuMesh{};
}

void GlBackend::MeshDestroyed(const Mesh& mesh) {
    auto it = meshes_.find(&mesh);
    if (it == meshes_.end()) return;
    FreeMesh(it->second);
    meshes_.erase(it);
}

void GlBackend::TextureDestroyed(const Texture2D& texture) {
    auto it = textures_.find(&texture);
    if (it == textures_.end()) return;
    if (it->second.id) glDeleteTextures(1, &it->second.id);
    if (quadTexture_ == it->second.id) quadTexture_ = 0;
    bound_.texture = kUnknown;
    textures_.erase(it);
}

void GlBackend::DropUnused() {
    if (frame_ % 60 != 0) return;
    const auto keep = static_cast<std::uint64_t>(std::max(0, options_.cacheFrames));
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastUsed > keep) {
            FreeMesh(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > keep) {
            glDeleteTextures(1, &it->second.id);
            bound_.texture = kUnknown;
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- painting -------------------------------------------------------------------------------------------

void GlBackend::BeginFrame(int width, int height, Color clearColor) {
    if (width > 0 && height > 0) {
        logicalWidth_ = width;
        logicalHeight_ = height;
    }
    int outW = 0, outH = 0;
    SDL_GL_GetDrawableSize(window_, &outW, &outH);
    if (outW > 0 && outH > 0) EnsureTargets(outW, outH);
    scaleX_ = static_cast<float>(targetWidth_) / static_cast<float>(std::max(1, logicalWidth_));
    scaleY_ = static_cast<float>(targetHeight_) / static_cast<float>(std::max(1, logicalHeight_));
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_ ? msaaFbo_ : resolveFbo_);
    // The frame starts from known state; what it sets after this is sent only when it changes.
    bound_ = BoundState{};
    SetViewport(0, 0, targetWidth_, targetHeight_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);  // never turned off: every depth-tested item writes depth
    glActiveTexture(GL_TEXTURE0);
    // The screen is opaque whatever alpha the camera's background has.
    glClearColor(clearColor.r, clearColor.g, clearColor.b, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetCulling(false, 0);
    SetDepthTest(false);
    glDepthFunc(GL_LEQUAL);
    depthClean_ = true;
    quadBuffer_.cursor = instanceBuffer_.cursor = 0;
    quadBuffer_.fresh = instanceBuffer_.fresh = false;
    quads_.clear();
    quadTexture_ = 0;
    drawCalls_ = 0;
    frameOpen_ = true;
}

float GlBackend::DepthOf(float distance, const CameraView* view) const {
    if (!view) return 0.0f;
    const float n = view->nearClipPlane, f = std::max(view->farClipPlane, view->nearClipPlane + 1e-3f);
    if (view->orthographic) return 2.0f * (distance - n) / (f - n) - 1.0f;
    const float z = std::max(distance, 1e-4f);
    return ((f + n) - 2.0f * f * n / z) / (f - n);
}

void GlBackend::Submit(const DrawList& list) {
    CORVANE_DRIVER_ALLOCATIONS;
    if (!frameOpen_) BeginFrame(list.screenWidth, list.screenHeight, Color::black());
    const auto& commands = list.commands();
    std::size_t i = 0;
    while (i < commands.size()) {
        const int camera = commands[i].camera;
        std::size_t end = i + 1;
        while (end < commands.size() && commands[end].camera == camera) ++end;
        if (camera >= 0 && static_cast<std::size_t>(camera) < list.cameras().size()) {
            DrawCamera(list, i, end);
        } else if (camera < 0) {
            // Screen-space UI: no depth, in the list's canvas and hierarchy order.
            UseQuadProgram(false);
            for (std::size_t k = i; k < end; ++k) {
                const DrawCommand& c = commands[k];
                if (c.color.a <= 0.0f) continue;
                if (c.kind == DrawKind::Text)
                    AddText(c, nullptr, 1.0f);
                else if (c.kind != DrawKind::Mesh)
                    AddQuad(c, nullptr);
            }
            FlushQuads();
        }
        i = end;
    }
    drewFrame_ = true;
}

void GlBackend::DrawCamera(const DrawList& list, std::size_t begin, std::size_t end) {
    const auto& commands = list.commands();
    const CameraView& view = list.cameras()[static_cast<std::size_t>(commands[begin].camera)];
    // Each camera sees the world with a depth buffer of its own (the first one finds it clear already).
    FlushQuads();
    if (!depthClean_) {
        glClear(GL_DEPTH_BUFFER_BIT);
        depthClean_ = true;
    }
    // Opaque meshes first, grouped by mesh and texture; the transparent ones keep the list's far-to-near
    // order behind them.
    instances_.clear();
    deferred_.clear();
    for (std::size_t k = begin; k < end; ++k) {
        const DrawCommand& c = commands[k];
        if (c.kind != DrawKind::Mesh || c.color.a <= 0.0f || !c.mesh || !c.transform) continue;
        const GpuMesh* mesh = MeshOf(*c.mesh);
        const unsigned texture = TextureOf(c.texture);
        if (!mesh || !texture) continue;
        if (c.color.a >= 1.0f)
            instances_.push_back({mesh, texture, static_cast<std::uint32_t>(k), Mirrored(*c.transform)});
        else
            deferred_.push_back(static_cast<std::uint32_t>(k));
    }
    std::sort(instances_.begin(), instances_.end(), [](const Instance& a, const Instance& b) {
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.texture != b.texture) return a.texture < b.texture;
        if (a.mirrored != b.mirrored) return b.mirrored;
        return a.command < b.command;
    });
    const std::size_t opaque = instances_.size();
    for (std::uint32_t k : deferred_)
        instances_.push_back(
            {MeshOf(*commands[k].mesh), TextureOf(commands[k].texture), k, Mirrored(*commands[k].transform)});
    // One upload of every instance of the camera into the shared instance buffer.
    instanceData_.clear();
    for (const Instance& in : instances_) {
        const DrawCommand& c = commands[in.command];
        const Vector3 p = c.transform->position();
        const Quaternion r = c.transform->rotation();
        const Vector3 s = c.transform->lossyScale();
        const Vector3 ax = r * Vector3(s.x, 0, 0), ay = r * Vector3(0, s.y, 0), az = r * Vector3(0, 0, s.z);
        const Vector3 inv = InverseScale(s);
        const Vector3 nx = r * Vector3(inv.x, 0, 0), ny = r * Vector3(0, inv.y, 0), nz = r * Vector3(0, 0, inv.z);
        const float values[kInstanceFloats] = {
            ax.x, ax.y, ax.z, 0,    ay.x, ay.y, ay.z, 0,    az.x, az.y, az.z,      0,         p.x,       p.y,      p.z,
            1,    nx.x, nx.y, nx.z, ny.x, ny.y, ny.z, nz.x, nz.y, nz.z, c.color.r, c.color.g, c.color.b, c.color.a};
        instanceData_.insert(instanceData_.end(), values, values + kInstanceFloats);
    }
    const std::size_t instanceBase =
        instanceData_.empty() ? 0 : Append(instanceBuffer_, instanceData_.data(), instanceData_.size() * sizeof(float));

    const Matrix viewProjection = ViewProjection(view);
    bool cameraSet = false;
    auto useMeshProgram = [&] {
        UseProgram(meshProgram_);
        if (!cameraSet) {
            glUniformMatrix4fv(meshViewProj_, 1, GL_FALSE, viewProjection.data());
            glUniform3f(meshCameraPos_, view.position.x, view.position.y, view.position.z);
            cameraSet = true;
        }
        SetDepthTest(true);
        SetViewport(static_cast<int>(std::lround(view.pixelRect.x * scaleX_)),
                    static_cast<int>(std::lround(view.pixelRect.y * scaleY_)),
                    static_cast<int>(std::lround(view.pixelRect.width * scaleX_)),
                    static_cast<int>(std::lround(view.pixelRect.height * scaleY_)));
        quadTexture_ = 0;
    };
    // Draws instances [first, first + count) of one mesh and texture in one instanced call.
    auto draw = [&](std::size_t first, std::size_t count) {
        const Instance& in = instances_[first];
        BindVertexArray(in.mesh->vao);
        BindArrayBuffer(instanceBuffer_.id);
        const std::size_t base = instanceBase + first * kInstanceFloats * sizeof(float);
        const GLsizei stride = kInstanceFloats * sizeof(float);
        for (GLuint a = 0; a < 4; ++a)
            glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + a * 4 * sizeof(float)));
        for (GLuint a = 0; a < 3; ++a)
            glVertexAttribPointer(8 + a, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + (16 + a * 3) * sizeof(float)));
        glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + 25 * sizeof(float)));
        SetCulling(in.mesh->closed, in.mesh->clockwise != in.mirrored ? GL_CW : GL_CCW);
        const int lit = in.mesh->lit ? 1 : 0, textured = in.texture != white_ ? 1 : 0;
        if (lit != bound_.lit) glUniform1i(meshLit_, bound_.lit = lit);
        if (textured != bound_.textured) glUniform1i(meshTextured_, bound_.textured = textured);
        BindTexture(in.texture);
        glDrawElementsInstanced(GL_TRIANGLES, in.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(count));
        depthClean_ = false;
        ++drawCalls_;
    };
    if (opaque > 0) {
        useMeshProgram();
        for (std::size_t g = 0; g < opaque;) {
            std::size_t e = g + 1;
            while (e < opaque && instances_[e].mesh == instances_[g].mesh &&
                   instances_[e].texture == instances_[g].texture && instances_[e].mirrored == instances_[g].mirrored)
                ++e;
            draw(g, e - g);
            g = e;
        }
    }
    // The rest in the list's order (far to near), blended over what is there and depth tested against it.
    std::size_t next = opaque;
    bool meshMode = false;
    for (std::size_t k = begin; k < end; ++k) {
        const DrawCommand& c = commands[k];
        if (c.color.a <= 0.0f) continue;
        if (c.kind == DrawKind::Mesh) {
            if (next < instances_.size() && instances_[next].command == k) {
                FlushQuads();
                if (!meshMode) useMeshProgram();
                meshMode = true;
                draw(next++, 1);
            }
            continue;
        }
        meshMode = false;
        UseQuadProgram(true);
        if (c.kind == DrawKind::Text)
            AddText(c, &view, sdl::TextPlacement::UnitPixels(c, list));
        else
            AddQuad(c, &view);
    }
    FlushQuads();
}

void GlBackend::UseQuadProgram(bool depth) {
    if (depth != quadDepth_) FlushQuads();
    quadDepth_ = depth;
}

void GlBackend::AddVertex(float x, float y, float z, Color color, float u, float v) {
    quads_.push_back({x, y, z, color.r, color.g, color.b, color.a, u, v});
}

void GlBackend::AddQuad(const DrawCommand& c, const CameraView* view) {
    const unsigned texture = TextureOf(c.texture);
    if (!texture) return;  // an empty or unusable texture shows nothing
    if (texture != quadTexture_) {
        FlushQuads();
        quadTexture_ = texture;
    }
    auto at = [&](Vector3 corner) { return Vector3(corner.x * scaleX_, corner.y * scaleY_, DepthOf(corner.z, view)); };
    if (c.fill != DrawFill::None) {
        const sdl::RadialFill::Fan fan = sdl::RadialFill::Compute(c.fill, c.fillAmount, c.fillOrigin, c.fillClockwise);
        if (fan.count < 3) return;
        const Vector3 bl = at(c.corners[0]), tl = at(c.corners[1]), tr = at(c.corners[2]), br = at(c.corners[3]);
        auto point = [&](int i) {
            const Vector2 q = fan.points[static_cast<std::size_t>(i)];
            const float a = (1 - q.x) * (1 - q.y), b = q.x * (1 - q.y), d = (1 - q.x) * q.y, e = q.x * q.y;
            AddVertex(bl.x * a + br.x * b + tl.x * d + tr.x * e, bl.y * a + br.y * b + tl.y * d + tr.y * e,
                      bl.z * a + br.z * b + tl.z * d + tr.z * e, c.color, c.uv.x + q.x * c.uv.width,
                      c.uv.y + q.y * c.uv.height);
        };
        for (int i = 1; i + 1 < fan.count; ++i) {
            point(0);
            point(i);
            point(i + 1);
        }
        return;
    }
    const float u0 = c.uv.x, u1 = c.uv.x + c.uv.width, v0 = c.uv.y, v1 = c.uv.y + c.uv.height;
    const Vector3 p[4] = {at(c.corners[0]), at(c.corners[1]), at(c.corners[2]), at(c.corners[3])};
    const float uv[4][2] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) AddVertex(p[i].x, p[i].y, p[i].z, c.color, uv[i][0], uv[i][1]);
}

void GlBackend::AddText(const DrawCommand& c, const CameraView* view, float unitPixels) {
    if (c.text.empty() || !text_->fontAvailable()) return;
    const Rect box = c.ScreenRect();
    bound_.texture = kUnknown;  // a glyph added to an atlas binds its texture
    const float top = static_cast<float>(targetHeight_) - box.yMax() * scaleY_;
    const float w = box.width * scaleX_, h = box.height * scaleY_;
    const int pixelSize = static_cast<int>(std::lround(c.fontSize * unitPixels * scaleY_));
    if (pixelSize <= 0) return;
    // World text changes its pixel size with the camera's distance: it is laid out in the atlas of the next
    // size up on a fixed ladder and drawn scaled down to its own, so that a moving camera reuses a few
    // atlases instead of rasterising one for every size it passes.
    const int atlasSize = view ? WorldTextAtlasSize(pixelSize) : pixelSize;
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(atlasSize);  // target px per atlas px
    const int wrap = w >= 1 ? static_cast<int>(std::ceil(w / scale)) : 0;
    const GlTextAtlases::Layout layout = text_->Lay(c.text, atlasSize, wrap, c.alignment % 3, c.font);
    if (!layout.atlas || layout.width <= 0 || layout.height <= 0 || layout.glyphs->empty()) return;
    const sdl::TextPlacement::Box at = sdl::TextPlacement::Place(
        c, {box.xMin() * scaleX_, top}, w, h, static_cast<int>(std::lround(static_cast<float>(layout.width) * scale)),
        static_cast<int>(std::lround(static_cast<float>(layout.height) * scale)));
    const unsigned texture = layout.atlas->texture();
    if (texture != quadTexture_) {
        FlushQuads();
        quadTexture_ = texture;
    }
    const float sx = at.width / static_cast<float>(layout.width), sy = at.height / static_cast<float>(layout.height);
    const float z = DepthOf(c.depth, view);
    const float screenTop = static_cast<float>(targetHeight_);
    for (const GlTextAtlases::Placed& g : *layout.glyphs) {
        // Block pixels run top down; the target's run bottom up. The atlas's rows run top first.
        const float x0 = at.x + g.x * sx, x1 = x0 + g.width * sx;
        const float y1 = screenTop - (at.y + g.y * sy), y0 = y1 - g.height * sy;
        AddVertex(x0, y0, z, c.color, g.u0, g.v1);
        AddVertex(x0, y1, z, c.color, g.u0, g.v0);
        AddVertex(x1, y1, z, c.color, g.u1, g.v0);
        AddVertex(x0, y0, z, c.color, g.u0, g.v1);
        AddVertex(x1, y1, z, c.color, g.u1, g.v0);
        AddVertex(x1, y0, z, c.color, g.u1, g.v1);
    }
}

void GlBackend::FlushQuads() {
    if (quads_.empty()) return;
    UseProgram(quadProgram_);
    if (!bound_.quadTargetSet) {
        glUniform2f(quadTarget_, static_cast<float>(targetWidth_), static_cast<float>(targetHeight_));
        bound_.quadTargetSet = true;
    }
    SetViewport(0, 0, targetWidth_, targetHeight_);
    SetDepthTest(quadDepth_);
    SetCulling(false, 0);
    BindTexture(quadTexture_ ? quadTexture_ : white_);
    BindVertexArray(quadVao_);
    const std::size_t offset = Append(quadBuffer_, quads_.data(), quads_.size() * sizeof(QuadVertex));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(offset / sizeof(QuadVertex)), static_cast<GLsizei>(quads_.size()));
    if (quadDepth_) depthClean_ = false;
    ++drawCalls_;
    quads_.clear();
}

std::size_t GlBackend::Append(StreamBuffer& stream, const void* data, std::size_t bytes) {
    BindArrayBuffer(stream.id);
    // The storage starts empty and grows to what a frame writes (at most twice that): the driver allocates it
    // anew at every orphaning, which costs by its size.
    if (!stream.fresh || stream.cursor + bytes > stream.capacity) {
        if (stream.cursor + bytes > stream.capacity)
            stream.capacity = std::max(stream.capacity * 2, stream.cursor + bytes);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream.capacity), nullptr, GL_STREAM_DRAW);
        stream.cursor = 0;
        stream.fresh = true;
    }
    const std::size_t at = stream.cursor;
    // In pieces: a threaded driver copies an upload into its queue only up to a few kilobytes; a larger one
    // makes the game's thread wait for the driver and run the queued calls itself.
    const auto* source = static_cast<const std::uint8_t*>(data);
    for (std::size_t done = 0; done < bytes; done += kUploadPiece) {
        const std::size_t piece = std::min(kUploadPiece, bytes - done);
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(at + done), static_cast<GLsizeiptr>(piece),
                        source + done);
    }
    stream.cursor += bytes;
    return at;
}

void GlBackend::UseProgram(unsigned program) {
    if (bound_.program != program) glUseProgram(bound_.program = program);
}

void GlBackend::BindVertexArray(unsigned vao) {
    if (bound_.vao != vao) glBindVertexArray(bound_.vao = vao);
}

void GlBackend::BindArrayBuffer(unsigned buffer) {
    if (bound_.arrayBuffer != buffer) glBindBuffer(GL_ARRAY_BUFFER, bound_.arrayBuffer = buffer);
}

void GlBackend::BindTexture(unsigned texture) {
    if (bound_.texture != texture) glBindTexture(GL_TEXTURE_2D, bound_.texture = texture);
}

void GlBackend::SetDepthTest(bool on) {
    if (bound_.depthTest == static_cast<int>(on)) return;
    bound_.depthTest = on;
    if (on)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

void GlBackend::SetCulling(bool on, unsigned frontFace) {
    if (bound_.cull != static_cast<int>(on)) {
        bound_.cull = on;
        if (on) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        } else {
            glDisable(GL_CULL_FACE);
        }
    }
    if (on && bound_.frontFace != frontFace) glFrontFace(bound_.frontFace = frontFace);
}

void GlBackend::SetViewport(int x, int y, int width, int height) {
    int* v = bound_.viewport;
    if (v[0] == x && v[1] == y && v[2] == width && v[3] == height) return;
    v[0] = x;
    v[1] = y;
    v[2] = width;
    v[3] = height;
    glViewport(x, y, width, height);
}

void GlBackend::CheckErrors(const char* where) {
    GLenum code = glGetError();
    if (code == GL_NO_ERROR) return;
    // Logged once: a driver that keeps failing must not flood the log, and the frame goes on.
    if (!errorLogged_) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(code));
        Console::LogWarning(std::string("OpenGL reported error ") + hex + " during " + where +
                            "; the items it hit are not drawn");
        errorLogged_ = true;
    }
    for (int guard = 0; guard < 32 && code != GL_NO_ERROR; ++guard) code = glGetError();
}

void GlBackend::EndFrame() {
    CORVANE_DRIVER_ALLOCATIONS;
    FlushQuads();
    SetDepthTest(false);
    if (msaaFbo_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        glBlitFramebuffer(0, 0, targetWidth_, targetHeight_, 0, 0, targetWidth_, targetHeight_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    int outW = 0, outH = 0;
    SDL_GL_GetDrawableSize(window_, &outW, &outH);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, targetWidth_, targetHeight_, 0, 0, outW > 0 ? outW : targetWidth_,
                      outH > 0 ? outH : targetHeight_, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Hands what is queued to a threaded driver, so that the wait for the frame below is a wait and the
    // game's thread does not run the last calls itself.
    glFlush();
    SDL_GL_SwapWindow(window_);
    CheckErrors("a frame");
    frameOpen_ = false;
    ++framesPainted_;
    ++frame_;
    DropUnused();
    text_->EndFrame();
    if (screenshotFrame_ > 0 && --screenshotFrame_ == 0) {
        WriteScreenshot(screenshotPath_);
        Application::Quit();
    }
}

bool GlBackend::Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!resolveFbo_ || !drewFrame_) return false;
    const std::size_t row = static_cast<std::size_t>(targetWidth_) * 4;
    rgba.resize(row * static_cast<std::size_t>(targetHeight_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, targetWidth_, targetHeight_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (glGetError() != GL_NO_ERROR) {
        Console::LogWarning("Reading the frame back from OpenGL failed");
        return false;
    }
    // GL's rows run bottom first; a capture's run top first.
    std::array<std::uint8_t, 4096> swap{};
    for (int y = 0; y < targetHeight_ / 2; ++y) {
        std::uint8_t* a = &rgba[static_cast<std::size_t>(y) * row];
        std::uint8_t* b = &rgba[static_cast<std::size_t>(targetHeight_ - 1 - y) * row];
        for (std::size_t x = 0; x < row; x += swap.size()) {
            const std::size_t n = std::min(swap.size(), row - x);
            std::memcpy(swap.data(), a + x, n);
            std::memcpy(a + x, b + x, n);
            std::memcpy(b + x, swap.data(), n);
        }
    }
    width = targetWidth_;
    height = targetHeight_;
    return true;
}

bool GlBackend::WriteScreenshot(const std::string& path) {
    const bool written = ScreenCapture::WritePng(*this, path, captureScratch_);
    screenshotFailed_ = screenshotFailed_ || !written;
    return written;
}

void GlBackend::RequestScreenshot(std::string path, int frame) {
    screenshotPath_ = std::move(path);
    screenshotFrame_ = std::max(1, frame);
}

}  // namespace engine::gl
