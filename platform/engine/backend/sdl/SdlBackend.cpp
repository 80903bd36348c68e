/*
 * Paints draw lists into an off-screen target texture and copies it to the window when the frame
 * ends. BeginFrame binds and clears the target, Submit sorts commands into a quad batch and a mesh
 * batch, and EndFrame presents. One batch is sent out before the other kind of drawing begins, so
 * commands of different kinds keep their order. Commands use logical screen pixels with y up,
 * while the target has its own size with y down; ScreenToTarget converts between them. Open must
 * have succeeded before painting, which Create ensures.
 */
#include "engine/backend/sdl/SdlBackend.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioSettings.hpp"
#include "engine/backend/sdl/RadialFill.hpp"
#include "engine/backend/sdl/SdlAudioBackend.hpp"
#include "engine/backend/sdl/SdlTextCache.hpp"
#include "engine/backend/sdl/SdlTextureCache.hpp"
#include "engine/backend/sdl/TextPlacement.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/ui/TextAnchor.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/Texture2D.hpp"

namespace engine::sdl {
namespace {

// Rounds to the nearest step after clamping, so 0.5 becomes 128 and values outside 0..1 do not
// wrap around.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Drivers that need no display: they are let through without one and are painted in software.
bool isWindowlessDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

CameraProjection projectionOf(const CameraView& v) {
    CameraProjection p;
    p.position = v.position;
    p.inverseRotation = Quaternion::Inverse(v.rotation);
    p.orthographic = v.orthographic;
    // Half the view's height in world units for an orthographic camera, but at distance 1 for a
    // perspective one: 60 degrees give tan(30), about 0.577.
    p.halfHeight = v.orthographic ? v.orthographicSize : std::tan(v.fieldOfView * 0.5f * Mathf::Deg2Rad);
    p.pixelRect = v.pixelRect;
    // An empty view gets aspect 1 instead of a division by zero.
    p.aspect = v.pixelRect.height > 0 ? v.pixelRect.width / v.pixelRect.height : 1.0f;
    return p;
}

}  // namespace

// Returns null on failure, with the reason logged and, if asked for, stored in `error`. The
// half-opened backend is destroyed on the way out, so its destructor has to cope with handles that
// were never made.
std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options, std::string* error) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend(options));
    std::string reason;
    if (!backend->Open(reason)) {
        Console::LogWarning("The window could not be opened, running headless: " + reason);
        if (error) *error = reason;
        return nullptr;
    }
    return backend;
}

// Both callbacks capture `this`: the first maps pointer positions with the sizes current at the
// time of the call, the second reads the window size again so that the mapping stays right.
SdlBackend::SdlBackend(const SdlOptions& options)
    : options_(options),
      input_([this](float x, float y) { return WindowToScreen(x, y); },
             [this] {
                 if (window_) SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
             }) {}

// Tears down in reverse order of creation. The caches go before the renderer that their textures
// belong to, the renderer before its window, and video last.
SdlBackend::~SdlBackend() {
    Uninstall();
    text_.reset();
    textures_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SdlWindowServices::StopVideo();
}

bool SdlBackend::Open(std::string& error) {
    if (!SdlWindowServices::StartVideo(options_, error)) return false;
    // Set at once, so that the destructor also stops video when a later step of Open fails.
    videoStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool software = options_.software || (driver && isWindowlessDriver(driver));

    // Until a screen size is known, the logical screen is 1080 by 1920; neither side may be 0,
    // since EnsureTarget divides by them.
    logicalWidth_ = Screen::width() > 0 ? Screen::width() : 1080;
    logicalHeight_ = Screen::height() > 0 ? Screen::height() : 1920;
    int w = 0, h = 0;
    ChooseWindowSize(options_, logicalWidth_, logicalHeight_, w, h);

    std::string title = options_.title.empty() ? Application::productName() : options_.title;
    if (title.empty()) title = "Corvane";
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    if (!window_) {
        error = std::string("SDL window creation failed: ") + SDL_GetError();
        return false;
    }
    // In software mode this is skipped and `renderer_` stays null, which leads into the block
    // below; a failed accelerated renderer falls back the same way.
    if (!software)
        renderer_ = SDL_CreateRenderer(window_, -1,
                                       static_cast<Uint32>(SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) |
                                           (options_.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u));
    if (!renderer_) {
        // Paint straight into the window's own pixels: without this SDL may back the software renderer's
        // window surface with a hidden GPU renderer, which the offscreen driver would drive through EGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) {
        error = std::string("SDL renderer creation failed: ") + SDL_GetError();
        return false;
    }
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // The renderer's output can have more pixels than the window has units on a high-density
    // display, so the target follows the output and uses the window size only if that is unknown.
    if (!EnsureTarget(outW > 0 ? outW : w, outH > 0 ? outH : h)) {
        error = std::string("SDL render target creation failed: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    text_ = std::make_unique<SdlTextCache>(renderer_, options_.fontPath, options_.cacheFrames);
    for (const auto& [name, path] : options_.fontFaces) text_->AddFace(name, path);
    textures_ = std::make_unique<SdlTextureCache>(renderer_, options_.cacheFrames);
    // Room for 1024 quads, at four vertices and six indices each, before the batch has to
    // allocate.
    vertices_.reserve(4096);
    indices_.reserve(6144);
    return true;
}

// Keeps the target if the size is unchanged, else replaces it and derives the scales from logical
// to target pixels: a target 540 wide for a logical width of 1080 gives 0.5.
bool SdlBackend::EnsureTarget(int width, int height) {
    if (target_ && width == targetWidth_ && height == targetHeight_) return true;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target_) return false;
    targetWidth_ = width;
    targetHeight_ = height;
    scaleX_ = static_cast<float>(targetWidth_) / static_cast<float>(logicalWidth_);
    scaleY_ = static_cast<float>(targetHeight_) / static_cast<float>(logicalHeight_);
    return true;
}

void SdlBackend::Install() {
    services_.Install(
        *this, [this] { PumpEvents(); }, options_.audio);
}

void SdlBackend::Uninstall() { services_.Uninstall(*this); }

// ---- painting -------------------------------------------------------------------------------------------

void SdlBackend::BeginFrame(int width, int height, Color clearColor) {
    // A new logical size changes only the scales; the target keeps its pixels. Sizes of 0 or less
    // are ignored, which keeps the divisions valid.
    if (width > 0 && height > 0 && (width != logicalWidth_ || height != logicalHeight_)) {
        logicalWidth_ = width;
        logicalHeight_ = height;
        scaleX_ = static_cast<float>(targetWidth_) / static_cast<float>(logicalWidth_);
        scaleY_ = static_cast<float>(targetHeight_) / static_cast<float>(logicalHeight_);
    }
    SDL_SetRenderTarget(renderer_, target_);
    // The screen is opaque whatever alpha the camera's background has.
    SDL_SetRenderDrawColor(renderer_, channel(clearColor.r), channel(clearColor.g), channel(clearColor.b), 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    // Forgetting the last lookup makes the first textured command of the frame ask the cache
    // again, rather than use a pointer left from an earlier frame.
    lastEngineTexture_ = nullptr;
    lastTexture_ = nullptr;
    frameOpen_ = true;
}

// Flips y while scaling: with a logical height of 1920 and a scale of 0.5, y 1920 maps to row 0
// and y 0 to row 960.
Vector2 SdlBackend::ScreenToTarget(Vector2 screen) const {
    return {screen.x * scaleX_, (static_cast<float>(logicalHeight_) - screen.y) * scaleY_};
}

// Works from the window's size, not the target's, because pointer positions come in window units.
// In a 540 by 960 window showing 1080 by 1920, the point (270, 240) becomes (540, 1440). An
// unknown window size counts as 1 to avoid dividing by zero.
Vector2 SdlBackend::WindowToScreen(float x, float y) const {
    float w = windowWidth_ > 0 ? static_cast<float>(windowWidth_) : 1.0f;
    float h = windowHeight_ > 0 ? static_cast<float>(windowHeight_) : 1.0f;
    return {x * static_cast<float>(logicalWidth_) / w,
            static_cast<float>(logicalHeight_) - y * static_cast<float>(logicalHeight_) / h};
}

// Null can mean that the command has no texture or that its texture is unusable; a caller that
// cares has to look at `c.texture` as well.
SDL_Texture* SdlBackend::TextureOf(const DrawCommand& c) {
    if (!c.texture) return nullptr;
    // Runs of commands share a texture (atlases, repeated cells): look it up once per run.
    if (c.texture != lastEngineTexture_) {
        lastEngineTexture_ = c.texture;
        lastTexture_ = textures_->Get(*c.texture);
    }
    return lastTexture_;
}

void SdlBackend::Submit(const DrawList& list) {
    // A list submitted outside a frame opens one itself, on black.
    if (!frameOpen_) BeginFrame(list.screenWidth, list.screenHeight, Color::black());
    projections_.clear();
    for (const CameraView& view : list.cameras()) projections_.push_back(projectionOf(view));
    for (const DrawCommand& c : list.commands()) {
        // Fully transparent commands are skipped before anything is flushed, so they do not split
        // a batch.
        if (c.color.a <= 0.0f) continue;
        // Mesh triangles are sorted by depth, which compares only within one camera's view. A new
        // camera or another kind of command therefore paints the waiting meshes first.
        if (c.kind != DrawKind::Mesh || c.camera != meshCamera_) FlushMeshes();
        switch (c.kind) {
        case DrawKind::Rect:
        case DrawKind::Sprite: DrawQuad(c); break;
        case DrawKind::Text: {
            // Text is drawn at once, so the quads queued before it have to go out first to end up
            // underneath.
            Flush();
            DrawText(c, TextPlacement::UnitPixels(c, list));
            break;
        }
        case DrawKind::Mesh:
            Flush();
            // A mesh whose camera index is not in the list is left out.
            if (c.camera >= 0 && static_cast<std::size_t>(c.camera) < list.cameras().size())
                AddMesh(c, list.cameras()[static_cast<std::size_t>(c.camera)],
                        projections_[static_cast<std::size_t>(c.camera)]);
            break;
        }
    }
    // At most one of the two batches still holds something here, so the order of these calls does
    // not matter.
    FlushMeshes();
    Flush();
}

// Chooses between a direct copy and the quad batch. Corners run bottom left, top left, top right,
// bottom right.
void SdlBackend::DrawQuad(const DrawCommand& c) {
    SDL_Texture* texture = TextureOf(c);
    if (c.texture && !texture) return;  // an empty or unusable texture shows nothing
    if (texture && c.fill == DrawFill::None && IsAxisAligned(c)) {
        // Upright textured quads are copied: SDL's software geometry path mis-samples very small textures,
        // and a copy is its fastest path anyway.
        Flush();
        CopyQuad(c, texture);
        return;
    }
    // Flush draws with `batchTexture_`, so the waiting quads must go out before it changes.
    // Untextured quads share a batch under a null texture.
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    if (c.fill != DrawFill::None)
        AddRadialVertices(c);
    else
        AddQuadVertices(c);
}

// Tests that both sides are vertical and both ends level, within a hundredth of a pixel. A quarter
// turn fails the test; a half turn passes, and CopyQuad then draws it as a flip on both axes.
bool SdlBackend::IsAxisAligned(const DrawCommand& c) {
    const auto& k = c.corners;
    auto same = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    return same(k[0].x, k[1].x) && same(k[2].x, k[3].x) && same(k[0].y, k[3].y) && same(k[1].y, k[2].y);
}

void SdlBackend::CopyQuad(const DrawCommand& c, SDL_Texture* texture) {
    const Vector2 bl = ScreenToTarget({c.corners[0].x, c.corners[0].y});
    const Vector2 tr = ScreenToTarget({c.corners[2].x, c.corners[2].y});
    // In a mirrored quad the corners swap sides, so position and size are taken from the minimum
    // and the distance, which keeps the size from going negative.
    const SDL_FRect dst{std::min(bl.x, tr.x), std::min(bl.y, tr.y), std::abs(tr.x - bl.x), std::abs(tr.y - bl.y)};
    if (dst.w <= 0 || dst.h <= 0) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Texture rows run top down; uvs run bottom up.
    const float uMin = std::min(c.uv.x, c.uv.x + c.uv.width), vMax = std::max(c.uv.y, c.uv.y + c.uv.height);
    const float fw = static_cast<float>(tw), fh = static_cast<float>(th);
    // In a texture 100 rows tall, a uv rectangle from 0.25 to 0.75 starts at row 25 and is 50 rows
    // high.
    SDL_Rect src{static_cast<int>(std::lround(uMin * fw)), static_cast<int>(std::lround((1.0f - vMax) * fh)),
                 static_cast<int>(std::lround(std::abs(c.uv.width) * fw)),
                 static_cast<int>(std::lround(std::abs(c.uv.height) * fh))};
    // A uv rectangle thinner than half a texel rounds to 0 and would copy nothing, so at least one
    // texel is taken.
    src.w = std::max(1, src.w);
    src.h = std::max(1, src.h);
    // Mirrored quads (negative scale) and mirrored uvs (flipped sprites) flip the copy; both cancel out.
    const bool mirrorX = (c.corners[3].x < c.corners[0].x) != (c.uv.width < 0);
    const bool mirrorY = (c.corners[1].y < c.corners[0].y) != (c.uv.height < 0);
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    const SDL_Color color = toSdl(c.color);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // The tint is stored in the texture, which other commands share, so it is put back to plain
    // white.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// Passes the four corners through as they are, so rotated and skewed quads work too. The colour
// travels in the vertices, which lets quads of different tints share a batch.
void SdlBackend::AddQuadVertices(const DrawCommand& c) {
    const SDL_Color color = toSdl(c.color);
    const float u0 = c.uv.x, u1 = c.uv.x + c.uv.width;
    const float v0 = 1.0f - c.uv.y, v1 = 1.0f - (c.uv.y + c.uv.height);  // texture rows run top down
    const SDL_FPoint uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    // Indices count from the start of the batch: with three quads waiting, `base` is 12 and this
    // quad adds 12, 13, 14 and 12, 14, 15.
    const int base = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < 4; ++i) {
        Vector2 p = ScreenToTarget({c.corners[i].x, c.corners[i].y});
        vertices_.push_back({{p.x, p.y}, color, uvs[i]});
    }
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    for (int i : quad) indices_.push_back(base + i);
}

void SdlBackend::AddRadialVertices(const DrawCommand& c) {
    RadialFill::Fan fan = RadialFill::Compute(c.fill, c.fillAmount, c.fillOrigin, c.fillClockwise);
    // Fewer than three points make no triangle; an empty fill ends here.
    if (fan.count < 3) return;
    const SDL_Color color = toSdl(c.color);
    const Vector3 bl = c.corners[0], tl = c.corners[1], tr = c.corners[2], br = c.corners[3];
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < fan.count; ++i) {
        const Vector2 q = fan.points[static_cast<std::size_t>(i)];
        // Bilinear weights of the four corners, which add up to 1: the middle of the quad takes
        // 0.25 of each. The fan, made for a unit square, thus follows a rotated or stretched quad.
        const float a = (1 - q.x) * (1 - q.y), b = q.x * (1 - q.y), d = (1 - q.x) * q.y, e = q.x * q.y;
        Vector2 screen{bl.x * a + br.x * b + tl.x * d + tr.x * e, bl.y * a + br.y * b + tl.y * d + tr.y * e};
        Vector2 p = ScreenToTarget(screen);
        SDL_FPoint uv{c.uv.x + q.x * c.uv.width, 1.0f - (c.uv.y + q.y * c.uv.height)};
        vertices_.push_back({{p.x, p.y}, color, uv});
    }
    // Each pair of neighbouring rim points forms a triangle with the pivot, so five points give
    // three triangles.
    for (int i = 1; i + 1 < fan.count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

// Sends the waiting quads in one call and empties the batch, harmlessly if nothing waits.
// `batchTexture_` stays set, so further quads with the same texture can follow directly.
void SdlBackend::Flush() {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlBackend::DrawText(const DrawCommand& c, float unitPixels) {
    if (c.text.empty() || !text_->fontAvailable()) return;
    const Rect box = c.ScreenRect();
    const Vector2 topLeft = ScreenToTarget({box.xMin(), box.yMax()});
    const float w = box.width * scaleX_, h = box.height * scaleY_;
    // The text is rasterised at the size it has in target pixels: a font size of 24 with one pixel
    // per unit and a scale of 0.5 asks for 12. Sizes that round to 0 draw nothing.
    const int pixelSize = static_cast<int>(std::lround(c.fontSize * unitPixels * scaleY_));
    if (pixelSize <= 0) return;
    // Alignments are numbered in rows of three, so the remainder is the horizontal part: 4 gives
    // 1.
    const int hAlign = c.alignment % 3;
    // The box width is rounded up so that the text does not get less room than its box has; a box
    // narrower than one pixel passes 0.
    const auto& rendered = text_->Get(c.text, pixelSize, w >= 1 ? static_cast<int>(std::ceil(w)) : 0, hAlign, c.font);
    if (!rendered.texture) return;
    // Text wider than its box (a single long word, or a font wider than the layout's) is shrunk to fit.
    const TextPlacement::Box at = TextPlacement::Place(c, topLeft, w, h, rendered.width, rendered.height);
    const SDL_FRect dst{at.x, at.y, at.width, at.height};
    const SDL_Color color = toSdl(c.color);
    // The rendered text carries no colour of its own in this call; the tint is set before each
    // copy, so it need not be reset afterwards.
    SDL_SetTextureColorMod(rendered.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(rendered.texture, color.a);
    SDL_RenderCopyF(renderer_, rendered.texture, nullptr, &dst);
}

namespace {

Vector3 InverseScale(Vector3 scale) {
    // An axis scaled to nothing gives 0 instead of infinity, so the normal built from it stays
    // finite.
    auto inverse = [](float v) { return std::abs(v) > 1e-6f ? 1.0f / v : 0.0f; };
    return {inverse(scale.x), inverse(scale.y), inverse(scale.z)};
}

// Brightness of a surface with world normal `normal` seen from `toCamera`: a fixed key light from the upper
// left in front of the scene plus ambient light, so faces that look at the camera keep their colour and the
// sides of solid objects read as darker. Both sides of a surface are lit alike (the side facing the camera).
float LightAt(Vector3 normal, Vector3 toCamera) {
    static const Vector3 toLight = Vector3(-0.25f, 0.45f, -1.0f).normalized();
    const float length = normal.magnitude();
    // A zero normal has no direction, so the surface keeps its full colour.
    if (length < 1e-6f) return 1.0f;
    Vector3 n = normal / length;
    if (Vector3::Dot(n, toCamera) < 0) n = -n;
    // A normal of (0, 0, -1) seen from its front gets about 0.98 and one turned away from the
    // light 0.45. The sum can reach 1.05, hence the upper limit.
    return std::min(1.0f, 0.45f + 0.6f * std::max(0.0f, Vector3::Dot(n, toLight)));
}

}  // namespace

// Projects and lights the vertices, then queues the triangles that can be seen; nothing is painted
// before FlushMeshes. The arrays for vertex, world point, screen point, depth and class run in
// parallel, one entry a vertex, so they must grow together.
void SdlBackend::AddMesh(const DrawCommand& c, const CameraView& view, const CameraProjection& projection) {
    const Mesh* mesh = c.mesh;
    if (!mesh || !c.transform || mesh->vertexCount() == 0 || mesh->triangles().empty()) return;
    meshCamera_ = c.camera;
    SDL_Texture* texture = TextureOf(c);
    const auto& vertices = mesh->vertices();
    const auto& colors = mesh->colors();
    const auto& uvs = mesh->uv();
    // Uvs, colours and normals are optional and used only when there is one per vertex; otherwise
    // the mesh falls back to no texture coordinates, the command's colour or no lighting.
    const bool useUv = texture && uvs.size() == vertices.size();
    const bool useColors = colors.size() == vertices.size();
    const auto& normals = mesh->normals();
    const bool lit = normals.size() == vertices.size();
    const Vector3 position = c.transform->position();
    const Quaternion rotation = c.transform->rotation();
    const Vector3 scale = c.transform->lossyScale();

    // The batch may already hold other meshes, so this mesh's own indices are shifted by the
    // vertices stored before it.
    const std::size_t base = meshVertices_.size();
    const float guardCx = projection.pixelRect.x + projection.pixelRect.width * 0.5f;
    const float guardCy = projection.pixelRect.y + projection.pixelRect.height * 0.5f;
    // Twice the longer side of the view, measured from its centre: 3840 pixels each way for a view
    // of 1080 by 1920.
    const float guard = 2.0f * std::max(projection.pixelRect.width, projection.pixelRect.height);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 world = position + rotation * Vector3::Scale(scale, vertices[i]);
        const Vector3 s = projection.WorldToScreenPoint(world);
        const Vector2 p = ScreenToTarget({s.x, s.y});
        Color col = useColors ? colors[i] * c.color : c.color;
        if (lit) {
            // Normals take the inverse scale before the rotation; with the plain scale they would
            // tilt off the surface when the axes are scaled unequally.
            const float light =
                LightAt(rotation * Vector3::Scale(InverseScale(scale), normals[i]), view.position - world);
            col = Color(col.r * light, col.g * light, col.b * light, col.a);
        }
        const SDL_FPoint uv = useUv ? SDL_FPoint{uvs[i].x, 1.0f - uvs[i].y} : SDL_FPoint{0, 0};
        meshVertices_.push_back({{p.x, p.y}, toSdl(col), uv});
        meshWorld_.push_back(world);
        meshScreen_.push_back({s.x, s.y});
        meshDepth_.push_back(s.z);
        // 0: behind the near plane; 1: in view depth and near the screen; 2: beyond the far plane;
        // 3: in view depth but far off screen (cut to the guard band).
        std::uint8_t where = s.z < view.nearClipPlane ? 0 : (s.z <= view.farClipPlane ? 1 : 2);
        // Orthographic coordinates are not divided by depth and so do not blow up near the camera;
        // the guard band is for perspective views only.
        if (where == 1 && !projection.orthographic &&
            (std::abs(s.x - guardCx) > guard || std::abs(s.y - guardCy) > guard))
            where = 3;
        meshVisible_.push_back(where);
    }
    // Triangles wholly behind the near plane or partly beyond the far one are dropped; those crossing the
    // near plane or reaching far off screen are cut (a ground that runs under the camera keeps its visible
    // part).
    const auto& tris = mesh->triangles();
    // Indices left over after the last full group of three are ignored.
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const std::size_t a = base + static_cast<std::size_t>(tris[t]),
                          b = base + static_cast<std::size_t>(tris[t + 1]),
                          d = base + static_cast<std::size_t>(tris[t + 2]);
        const int inView = (meshVisible_[a] == 1) + (meshVisible_[b] == 1) + (meshVisible_[d] == 1);
        const int behind = (meshVisible_[a] == 0) + (meshVisible_[b] == 0) + (meshVisible_[d] == 0);
        // One vertex past the far plane drops the triangle, while it takes all three behind the
        // near plane to do so.
        if (meshVisible_[a] == 2 || meshVisible_[b] == 2 || meshVisible_[d] == 2 || behind == 3) continue;
        // Triangles with all corners in view skip the clipper. A mix such as two in view and one
        // behind is cut, and so is one whose corners all lie beyond the guard band, as it may
        // still cross the view.
        if (inView == 3)
            AddBatchTriangle(a, b, d, texture);
        else
            AddClippedTriangle(a, b, d, view.nearClipPlane, projection, texture);
    }
}

// Triangle t owns entry t in the depth and texture lists and three entries from 3t in the index
// list, so the three lists must be filled together. The sum of the corner depths sorts the same as
// their mean and saves the division.
void SdlBackend::AddBatchTriangle(std::size_t a, std::size_t b, std::size_t c, SDL_Texture* texture) {
    triangleOrder_.push_back(static_cast<std::uint32_t>(triangleDepth_.size()));
    triangleDepth_.push_back(meshDepth_[a] + meshDepth_[b] + meshDepth_[c]);
    triangleTexture_.push_back(texture);
    meshTriangles_.insert(meshTriangles_.end(), {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
}

void SdlBackend::AddClippedTriangle(std::size_t a, std::size_t b, std::size_t c, float nearPlane,
                                    const CameraProjection& projection, SDL_Texture* texture) {
    // Cut against the near plane and, for perspective cameras, a guard band a few screens wide around the
    // view: points far outside it project to coordinates too large for the renderer's rasteriser. In
    // homogeneous form (screen offset times depth) every plane is linear in world space, so cut points are
    // found on the world-space edges exactly.
    const float limit = nearPlane + 1e-3f;
    const float cx = projection.pixelRect.x + projection.pixelRect.width * 0.5f;
    const float cy = projection.pixelRect.y + projection.pixelRect.height * 0.5f;
    const float guard = 2.0f * std::max(projection.pixelRect.width, projection.pixelRect.height);
    const int planes = projection.orthographic ? 1 : 5;
    // Signed distance of a vertex from a plane, up to a factor: 0 or more is kept. With the centre
    // at 540 and a guard of 3840, a point at x 5000 and depth 2 gives 2 * (3840 - 4460) = -1240
    // for plane 2, so it is outside. The near plane comes first because the other forms hold only
    // for positive depth.
    auto side = [&](std::size_t v, int plane) {
        const float d = meshDepth_[v];
        const Vector2 s = meshScreen_[v];
        switch (plane) {
        case 0: return d - limit;
        case 1: return d * (guard + (s.x - cx));
        case 2: return d * (guard - (s.x - cx));
        case 3: return d * (guard + (s.y - cy));
        default: return d * (guard - (s.y - cy));
        }
    };
    // Cutting a convex polygon with one plane adds at most one corner, so three corners and five
    // planes need at most eight places.
    std::array<std::size_t, 8> polygon{a, b, c};
    std::array<std::size_t, 8> next{};
    int count = 3;
    // Each pass walks the polygon's edges, keeps the inner corners and adds a point where an edge
    // crosses the plane. The result is the input of the next plane, and with fewer than three
    // corners left nothing remains to draw.
    for (int plane = 0; plane < planes && count >= 3; ++plane) {
        int kept = 0;
        for (int k = 0; k < count; ++k) {
            const std::size_t p = polygon[static_cast<std::size_t>(k)];
            const std::size_t q = polygon[static_cast<std::size_t>((k + 1) % count)];
            const float sp = side(p, plane), sq = side(q, plane);
            if (sp >= 0 && kept < 8) next[static_cast<std::size_t>(kept++)] = p;
            if ((sp >= 0) == (sq >= 0) || kept >= 8) continue;
            // Share of the way from p to q: distances of 3 and -1 give 0.75. The signs differ
            // here, so the divisor is not 0.
            const float t = sp / (sp - sq);
            const Vector3 world = meshWorld_[p] + (meshWorld_[q] - meshWorld_[p]) * t;
            // The cut point is projected anew instead of being blended on screen, where distances
            // along an edge are not proportional to those in the world.
            const Vector3 at = projection.WorldToScreenPoint(world);
            const Vector2 target = ScreenToTarget({at.x, at.y});
            // Taken as copies, because the push_back below may move the array and leave references
            // dangling.
            const SDL_Vertex vp = meshVertices_[p];
            const SDL_Vertex vq = meshVertices_[q];
            auto mix = [t](Uint8 x, Uint8 y) {
                const float v = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
                return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L));
            };
            next[static_cast<std::size_t>(kept++)] = meshVertices_.size();
            meshVertices_.push_back({{target.x, target.y},
                                     {mix(vp.color.r, vq.color.r), mix(vp.color.g, vq.color.g),
                                      mix(vp.color.b, vq.color.b), mix(vp.color.a, vq.color.a)},
                                     {vp.tex_coord.x + (vq.tex_coord.x - vp.tex_coord.x) * t,
                                      vp.tex_coord.y + (vq.tex_coord.y - vp.tex_coord.y) * t}});
            meshWorld_.push_back(world);
            meshScreen_.push_back({at.x, at.y});
            meshDepth_.push_back(at.z);
            // Not read again for this triangle, but it keeps the parallel arrays the same length,
            // so the next mesh's `base` fits them all.
            meshVisible_.push_back(1);
        }
        polygon = next;
        count = kept;
    }
    // The cut polygon is still convex, so a fan from its first corner covers it; each piece is
    // then sorted by its own depth.
    for (int k = 1; k + 1 < count; ++k)
        AddBatchTriangle(polygon[0], polygon[static_cast<std::size_t>(k)], polygon[static_cast<std::size_t>(k + 1)],
                         texture);
}

// Paints the waiting triangles back to front, since there is no depth buffer to hide the farther
// ones, and then empties the batch.
void SdlBackend::FlushMeshes() {
    if (!triangleOrder_.empty()) {
        // Far to near over the whole batch; equal depths keep the order they were submitted in (the indices
        // run in that order), which a plain sort keeps without the buffer a stable sort allocates.
        std::sort(triangleOrder_.begin(), triangleOrder_.end(), [this](std::uint32_t x, std::uint32_t y) {
            const float dx = triangleDepth_[x], dy = triangleDepth_[y];
            return dx != dy ? dx > dy : x < y;
        });
        // Runs of triangles with one texture go out in one geometry call.
        meshIndices_.clear();
        SDL_Texture* runTexture = triangleTexture_[triangleOrder_.front()];
        auto paint = [this](SDL_Texture* texture) {
            if (!meshIndices_.empty())
                SDL_RenderGeometry(renderer_, texture, meshVertices_.data(), static_cast<int>(meshVertices_.size()),
                                   meshIndices_.data(), static_cast<int>(meshIndices_.size()));
            meshIndices_.clear();
        };
        for (std::uint32_t t : triangleOrder_) {
            // Only neighbours in the sorted order are joined. Gathering a texture's triangles from
            // farther apart would break the order of depth.
            if (triangleTexture_[t] != runTexture) {
                paint(runTexture);
                runTexture = triangleTexture_[t];
            }
            for (std::size_t k = 0; k < 3; ++k)
                meshIndices_.push_back(meshTriangles_[static_cast<std::size_t>(t) * 3 + k]);
        }
        paint(runTexture);
    }
    // The lists are cleared together, since they index one another; clearing keeps their memory
    // for the next batch.
    meshVertices_.clear();
    meshWorld_.clear();
    meshScreen_.clear();
    meshDepth_.clear();
    meshVisible_.clear();
    triangleOrder_.clear();
    triangleDepth_.clear();
    triangleTexture_.clear();
    meshTriangles_.clear();
    // No mesh with a valid index has camera -1, so the next one starts a batch of its own.
    meshCamera_ = -1;
}

// The remaining quads must go out while the target is still bound; after that the window is
// cleared, the target is stretched over it and the result is shown.
void SdlBackend::EndFrame() {
    Flush();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    frameOpen_ = false;
    ++framesPainted_;
    // The caches hear of the frame's end only after its last draw call, when no queued quad needs
    // their textures.
    textures_->EndFrame();
    text_->EndFrame();
    // The count drops once a frame, so a request for frame 3 writes after the third one and then
    // ends the program, whether or not the file was written. The target keeps its pixels after
    // presenting, so it can still be read.
    if (screenshotFrame_ > 0 && --screenshotFrame_ == 0) {
        WriteScreenshot(screenshotPath_);
        Application::Quit();
    }
}

// Reads the target, not the window, as four bytes a pixel with the top row first. On failure
// `width` and `height` stay untouched, though `rgba` may already have its new size.
bool SdlBackend::Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!target_) return false;
    rgba.resize(static_cast<std::size_t>(targetWidth_) * static_cast<std::size_t>(targetHeight_) * 4);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target_);
    int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), targetWidth_ * 4);
    // The earlier target is bound again, success or not, so that a capture in the middle of a
    // frame does not redirect later drawing.
    SDL_SetRenderTarget(renderer_, previous);
    if (rc != 0) {
        Console::LogWarning(std::string("Reading the frame failed: ") + SDL_GetError());
        return false;
    }
    width = targetWidth_;
    height = targetHeight_;
    return true;
}

bool SdlBackend::WriteScreenshot(const std::string& path) {
    const bool written = ScreenCapture::WritePng(*this, path, captureScratch_);
    // Once a screenshot has failed the flag stays set, even if a later one succeeds.
    screenshotFailed_ = screenshotFailed_ || !written;
    return written;
}

void SdlBackend::RequestScreenshot(std::string path, int frame) {
    screenshotPath_ = std::move(path);
    // At least 1, because a count of 0 stands for no request.
    screenshotFrame_ = std::max(1, frame);
}

// ---- input ----------------------------------------------------------------------------------------------

void SdlBackend::PumpEvents() { input_.Pump(); }

bool SdlBackend::HandleEvent(const SDL_Event& event) { return input_.HandleEvent(event); }

// ---- choosing -------------------------------------------------------------------------------------------

std::unique_ptr<SdlBackend> TryCreateWindowBackend(const SdlOptions& options) {
    // A driver named in the options wins over SDL_VIDEODRIVER.
    std::string driver = options.videoDriver;
    if (driver.empty())
        if (const char* env = std::getenv("SDL_VIDEODRIVER")) driver = env;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    const bool hasDisplay = (display && *display) || (wayland && *wayland);
    // Checked before SDL is touched, so a machine without a display gets a plain message and a
    // null result. The offscreen and dummy drivers go on, as they need none.
    if (!isWindowlessDriver(driver) && !hasDisplay) {
        Console::Log("No display (DISPLAY and WAYLAND_DISPLAY are unset): running headless");
        return nullptr;
    }
    return SdlBackend::Create(options);
}

}  // namespace engine::sdl
