#include "engine/render/RenderSystem.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/StableSort.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/TextMesh.hpp"

namespace engine {
namespace {

CameraView viewOf(const Camera& c) {
    CameraView v;
    v.camera = &c;
    v.position = c.transform().position();
    v.rotation = c.transform().rotation();
    v.orthographic = c.orthographic;
    v.orthographicSize = c.orthographicSize;
    v.fieldOfView = c.fieldOfView();
    v.nearClipPlane = c.nearClipPlane;
    v.farClipPlane = c.farClipPlane;
    v.depth = c.depth;
    v.pixelRect = c.pixelRect();
    v.backgroundColor = c.backgroundColor;
    v.clearFlags = static_cast<int>(c.clearFlags);
    return v;
}

}  // namespace

// Position, rotation and scale come from one walk up the parents, each combined in the order Transform's own
// getters use.
RenderSystem::WorldFrame::WorldFrame(const Transform& t) {
    constexpr int kMaxDepth = 32;
    const Transform* chain[kMaxDepth];
    int depth = 0;
    position = t.localPosition();
    for (const Transform* a = &t; a != nullptr; a = a->parent()) {
        if (depth == kMaxDepth) {
            position = t.position();
            rotation = t.rotation();
            scale = t.lossyScale();
            return;
        }
        chain[depth++] = a;
        if (a != &t) position = a->localPosition() + a->localRotation() * Vector3::Scale(a->localScale(), position);
    }
    rotation = chain[depth - 1]->localRotation();
    scale = chain[depth - 1]->localScale();
    for (int i = depth - 2; i >= 0; --i) {
        rotation = rotation * chain[i]->localRotation();
        scale = Vector3::Scale(scale, chain[i]->localScale());
    }
}

using WorldFrame = RenderSystem::WorldFrame;

namespace {

// Asks for the memory of an object of `size` bytes: every cache line it touches (one more than size / 64 when it
// starts part way into a line, as heap objects do).
// The prefetch helpers are always inlined: GCC takes a function doing nothing but prefetches for one without
// effects and drops its calls.
[[gnu::always_inline]] inline void prefetchBytes(const void* object, std::size_t size) {
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(object);
    for (std::uintptr_t line = start & ~std::uintptr_t{63}; line < start + size; line += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// What the placing and emitting read of an engine object starts past Object's own fields but its liveness flag
// (the vtable pointer, name, id and liveness token: none is read there), which end a word before Object does.
constexpr std::size_t kUnreadHead = sizeof(Object) - sizeof(void*);

// Asks for the part of an object of `size` bytes that the walk reads.
[[gnu::always_inline]] inline void prefetchRead(const void* object, std::size_t size) {
    prefetchBytes(reinterpret_cast<const char*>(object) + kUnreadHead, size - kUnreadHead);
}

template <class T>
[[gnu::always_inline]] inline void prefetchObject(const T* object) {
    prefetchRead(object, sizeof(T));
}

// Asks for the memory a renderer's placement reads, one hop further each call: the renderer, its object, its
// transform, then the transform's parent. Called for renderers some way ahead of the one being placed, so that
// by the time each is placed its reads are in the cache or on their way.
[[gnu::always_inline]] inline void prefetchRenderer(const Renderer* r, int hop) {
    if (hop > 0 && (!r->IsAlive() || !r->hasObject())) return;  // a destroyed one is skipped by the walk
    switch (hop) {
    case 0: prefetchRead(r, std::max(sizeof(Renderer), sizeof(MeshRenderer))); break;  // most are mesh renderers
    case 1: prefetchObject(&r->gameObject()); break;
    case 2: prefetchObject(&r->gameObject().transform()); break;
    default:
        if (const Transform* parent = r->gameObject().transform().parent()) prefetchObject(parent);
        break;
    }
}

// Asks for the memory emitting a placed renderer reads beyond the renderer itself: its mesh filter and the entries
// of its property block. Placing comes well before emitting, so by then these are in the cache.
[[gnu::always_inline]] inline void prefetchDrawData(const Renderer* r) {
    const std::vector<PropertySet::Entry>& entries = r->propertyBlock().properties().entries();
    prefetchBytes(entries.data(), std::min<std::size_t>(entries.size() * sizeof(PropertySet::Entry), 256));
    if (r->kind() == Renderer::Kind::Mesh)
        if (const MeshFilter* f = static_cast<const MeshRenderer*>(r)->lastFoundFilter()) prefetchObject(f);
}

void projectQuad(const CameraProjection& cam, const WorldFrame& frame, Rect local, DrawCommand& c) {
    const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0},
                                {local.xMin(), local.yMax(), 0},
                                {local.xMax(), local.yMax(), 0},
                                {local.xMax(), local.yMin(), 0}};
    for (int i = 0; i < 4; ++i)
        c.corners[static_cast<std::size_t>(i)] = cam.WorldToScreenPoint(frame.Apply(corners[i]));
    c.depth = cam.WorldToScreenPoint(frame.position).z;
}

// Whether an orthographic camera's map from camera space to the screen sends x and y each through steps that keep
// their order (a division by a positive width, then positive scales and finite offsets) and NaN to NaN. Rounding
// keeps that order too, so through such a map the screen extremes of a set of points are the images of the
// extremes in camera space (std::min and std::max pick the same points before the map as after it).
bool screenMapIsIncreasing(const CameraProjection& cam) {
    const float h = cam.halfHeight, w = h * cam.aspect;
    return cam.orthographic && h > 0.0f && w > 0.0f && cam.pixelRect.width > 0.0f && cam.pixelRect.height > 0.0f &&
           std::isfinite(cam.pixelRect.x) && std::isfinite(cam.pixelRect.y) && std::isfinite(cam.pixelRect.width) &&
           std::isfinite(cam.pixelRect.height);
}

// Emits a mesh renderer's screen box through one camera; false when it has no mesh or is out of the camera's depth
// range.
bool emitMesh(const MeshRenderer& r, const WorldFrame& frame, const CameraProjection& cam, float nearPlane,
              float farPlane, int cameraIndex, DrawList& list) {
    const MeshFilter* f = r.filter();
    if (!f || !f->sharedMesh() || f->sharedMesh()->vertexCount() == 0) return false;
    // The screen box of the mesh's bounds: the backend draws the mesh itself from its transform.
    Bounds b = f->sharedMesh()->bounds();
    Vector3 mn = b.min(), mx = b.max();
    // Local to camera space is one affine map: its columns (the local axes, scaled) and the origin are
    // placed once, so each corner of the box is a sum of them.
    const Vector3 origin = cam.ToCameraSpace(frame.Apply(mn));
    const Vector3 axisX = cam.inverseRotation * (frame.rotation * Vector3(frame.scale.x * (mx.x - mn.x), 0, 0));
    const Vector3 axisY = cam.inverseRotation * (frame.rotation * Vector3(0, frame.scale.y * (mx.y - mn.y), 0));
    const Vector3 axisZ = cam.inverseRotation * (frame.rotation * Vector3(0, 0, frame.scale.z * (mx.z - mn.z)));
    Vector2 smin{0, 0}, smax{0, 0};
    float nearest = 0, farthest = 0;
    if (screenMapIsIncreasing(cam)) {
        // The box in camera space first, then its two extreme corners to the screen: the same numbers as the
        // extremes of the eight corners on the screen, with a quarter of the divisions.
        Vector3 lo = origin, hi = origin;
        for (int i = 1; i < 8; ++i) {
            Vector3 corner = origin;
            if (i & 1) corner += axisX;
            if (i & 2) corner += axisY;
            if (i & 4) corner += axisZ;
            lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y), std::min(lo.z, corner.z)};
            hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y), std::max(hi.z, corner.z)};
        }
        const Vector3 a = cam.CameraToScreenPoint(lo), b = cam.CameraToScreenPoint(hi);
        smin = {a.x, a.y};
        smax = {b.x, b.y};
        nearest = lo.z;
        farthest = hi.z;
    } else {
        for (int i = 0; i < 8; ++i) {
            Vector3 corner = origin;
            if (i & 1) corner += axisX;
            if (i & 2) corner += axisY;
            if (i & 4) corner += axisZ;
            Vector3 s = cam.CameraToScreenPoint(corner);
            if (i == 0) {
                smin = smax = {s.x, s.y};
                nearest = farthest = s.z;
            } else {
                smin = Vector2::Min(smin, {s.x, s.y});
                smax = Vector2::Max(smax, {s.x, s.y});
                nearest = std::min(nearest, s.z);
                farthest = std::max(farthest, s.z);
            }
        }
    }
    if (farthest < nearPlane || nearest > farPlane) return false;
    // Built in place: a command is large.
    DrawCommand& c = list.Add();
    c.camera = static_cast<std::int16_t>(cameraIndex);
    c.layer = r.sortingOrder;
    c.object = &r.gameObject();
    c.transform = &r.transform();
    c.corners = {Vector3{smin.x, smin.y, nearest}, Vector3{smin.x, smax.y, nearest}, Vector3{smax.x, smax.y, nearest},
                 Vector3{smax.x, smin.y, nearest}};
    c.depth = (origin + (axisX + axisY + axisZ) * 0.5f).z;
    c.kind = DrawKind::Mesh;
    c.mesh = f->sharedMesh().get();
    c.color = r.ResolvedColor(Color::white());
    c.texture = r.ResolvedTexture();
    return true;
}

// Emits what one renderer shows through one camera; false when it is out of the camera's depth range.
bool emitRenderer(const Renderer& r, const WorldFrame& frame, const CameraProjection& cam, float nearPlane,
                  float farPlane, int cameraIndex, DrawList& list) {
    if (r.kind() == Renderer::Kind::Mesh)
        return emitMesh(static_cast<const MeshRenderer&>(r), frame, cam, nearPlane, farPlane, cameraIndex, list);
    DrawCommand c;
    c.camera = static_cast<std::int16_t>(cameraIndex);
    c.layer = r.sortingOrder;
    c.object = &r.gameObject();
    c.transform = &r.transform();
    switch (r.kind()) {
    case Renderer::Kind::Sprite: {
        const auto& s = static_cast<const SpriteRenderer&>(r);
        if (!s.sprite()) return false;
        Bounds b = s.localBounds();
        projectQuad(cam, frame, Rect(b.min().x, b.min().y, b.size().x, b.size().y), c);
        c.kind = DrawKind::Sprite;
        c.color = s.color * r.ResolvedColor(Color::white());
        c.texture = s.sprite()->texture().get();
        Rect uv = s.sprite()->uvRect();
        if (s.flipX) uv = Rect(uv.xMax(), uv.y, -uv.width, uv.height);
        if (s.flipY) uv = Rect(uv.x, uv.yMax(), uv.width, -uv.height);
        c.uv = uv;
        break;
    }
    case Renderer::Kind::Text: {
        const auto& m = static_cast<const TextMesh&>(r);
        const std::string& visible = m.GetParsedText();
        if (visible.empty()) return false;
        projectQuad(cam, frame, m.localRect(), c);
        c.kind = DrawKind::Text;
        c.color = m.color;
        c.text = visible;
        if (m.font) c.font = m.font->name;
        c.fontSize = m.fontSize;
        c.alignment = static_cast<int>(m.alignment);
        break;
    }
    case Renderer::Kind::Mesh: break;  // emitted above
    }
    if (c.depth < nearPlane || c.depth > farPlane) return false;
    list.Add(c);
    return true;
}

// Each live particle as a quad facing the camera, of its size and colour, turned by its rotation.
void emitParticles(const ParticleSystem& system, const CameraProjection& cam, float nearPlane, float farPlane,
                   int cameraIndex, DrawList& list) {
    const Particle* particles = system.particles();
    const float fade = system.FadeOutFraction;
    DrawCommand c;
    c.kind = DrawKind::Sprite;
    c.camera = static_cast<std::int16_t>(cameraIndex);
    c.layer = system.SortingOrder;
    c.object = &system.gameObject();
    c.transform = &system.transform();
    // Simulation space to camera space in one rotation, scale and offset, read once for all particles.
    Quaternion turn = cam.inverseRotation;
    Vector3 scale(1, 1, 1);
    Vector3 offset = cam.inverseRotation * (Vector3() - cam.position);
    if (system.LocalSpace) {
        const Transform& t = system.transform();
        turn = cam.inverseRotation * t.rotation();
        scale = t.lossyScale();
        offset = cam.inverseRotation * (t.position() - cam.position);
    }
    for (int i = 0; i < system.particleCount(); ++i) {
        const Particle& p = particles[i];
        const Vector3 centre = turn * Vector3::Scale(scale, p.position) + offset;
        if (centre.z < nearPlane || centre.z > farPlane) continue;
        const float radians = p.rotation * 0.0174532925f;
        const float half = p.size * 0.5f;
        const float cx = std::cos(radians) * half, sx = std::sin(radians) * half;
        // Corners bottom-left, top-left, top-right, bottom-right of the turned square.
        c.corners[0] = cam.CameraToScreenPoint(centre + Vector3(-cx + sx, -sx - cx, 0));
        c.corners[1] = cam.CameraToScreenPoint(centre + Vector3(-cx - sx, -sx + cx, 0));
        c.corners[2] = cam.CameraToScreenPoint(centre + Vector3(cx - sx, sx + cx, 0));
        c.corners[3] = cam.CameraToScreenPoint(centre + Vector3(cx + sx, sx - cx, 0));
        c.depth = centre.z;
        c.color = p.color;
        const float left = 1.0f - p.age / p.lifetime;
        if (fade > 0 && left < fade) c.color.a *= left / fade;
        list.Add(c);
    }
}

}  // namespace

RenderSystem& RenderSystem::Instance() {
    static RenderSystem* instance = [] {
        StaticReset::Register("engine.RenderSystem", [] { RenderSystem::Reset(); });
        return new RenderSystem();
    }();
    return *instance;
}

void RenderSystem::Reset() {
    RenderSystem& r = Instance();
    r.Uninstall();
    r.backend_ = nullptr;
    r.null_ = NullRenderBackend();
    r.list_.Clear();
    r.listInNull_ = false;
    r.frames_ = 0;
}

void RenderSystem::Install() {
    if (hookId_ != 0) return;
    hookId_ = FrameHost::Instance().AddRenderHook([this] { RenderFrame(); });
}

void RenderSystem::Uninstall() {
    if (hookId_ != 0) FrameHost::Instance().RemoveHook(hookId_);
    hookId_ = 0;
}

void RenderSystem::RenderFrame() {
    Canvas::ForceUpdateCanvases();
    BuildDrawList(list_);
    Color clear = Color::black();
    if (!list_.cameras().empty()) {
        const CameraView& first = list_.cameras().front();
        if (first.clearFlags == static_cast<int>(CameraClearFlags::SolidColor) ||
            first.clearFlags == static_cast<int>(CameraClearFlags::Skybox))
            clear = first.backgroundColor;
    }
    IRenderBackend& b = backend();
    b.BeginFrame(list_.screenWidth, list_.screenHeight, clear);
    listInNull_ = backend_ == nullptr;
    if (listInNull_)
        null_.SubmitByExchange(list_);
    else
        b.Submit(list_);
    b.EndFrame();
    ++frames_;
}

void RenderSystem::WalkUi(const Transform& t, DrawList& list, float alpha, const UiDrawContext& context) {
    const GameObject& object = t.gameObject();
    if (!object.activeInHierarchy()) return;
    UiDrawContext here = context;
    if (t.is(Component::Kind::RectTransform)) {
        // The usual case: the rect transform knows its enabled UI components.
        const auto& rt = static_cast<const RectTransform&>(t);
        rt.EnsureLayout();
        for (const CanvasGroup* g : rt.enabledGroups()) alpha = g->ignoreParentGroups ? g->alpha() : alpha * g->alpha();
        for (const Canvas* nested : rt.enabledCanvases())
            if (nested->overrideSorting) here.layer = nested->sortingOrder;
        here.alpha = alpha;
        for (const Graphic* g : rt.enabledGraphics()) g->AppendDrawCommands(list, here);
    } else {
        const auto& components = object.components();
        // Groups (and nested canvases) on an object apply to its own graphics too.
        for (std::size_t i = 1; i < components.size(); ++i) {
            const Component* c = components[i].get();
            if (const auto* g = Component::As<CanvasGroup>(c)) {
                if (g->IsAlive() && g->enabled()) alpha = g->ignoreParentGroups ? g->alpha() : alpha * g->alpha();
            } else if (const auto* nested = Component::As<Canvas>(c)) {
                if (nested->IsAlive() && nested->enabled() && nested->overrideSorting)
                    here.layer = nested->sortingOrder;
            }
        }
        here.alpha = alpha;
        for (std::size_t i = 1; i < components.size(); ++i)
            if (const auto* g = Component::As<Graphic>(components[i].get()); g && g->IsAlive() && g->enabled())
                g->AppendDrawCommands(list, here);
    }
    for (const Transform* child : t.children()) WalkUi(*child, list, alpha, here);
}

void RenderSystem::BuildDrawList(DrawList& list) {
    list.Clear();
    list.screenWidth = Screen::width();
    list.screenHeight = Screen::height();

    cameras_.clear();
    for (Camera* c : Camera::allCameras())
        if (c->IsAlive() && c->isActiveAndEnabled()) cameras_.push_back(c);
    StableSort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    projections_.clear();
    for (const Camera* c : cameras_) {
        list.AddCamera(viewOf(*c));
        projections_.push_back(c->GetProjection());
    }

    // The renderers some camera sees, placed in the world before any is emitted: placing one is a chain of
    // dependent reads (renderer, object, transform, parents), and a loop doing only that, asking for the
    // next renderers' memory ahead, keeps many of those reads in flight at once.
    placed_.clear();
    const std::vector<Renderer*>& renderers = Renderer::enabledRenderers();
    const std::size_t count = renderers.size();
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < count; ++i) {
        for (int hop = 0; hop < 4; ++hop)
            if (const std::size_t next = i + kAhead * static_cast<std::size_t>(4 - hop); next < count)
                prefetchRenderer(renderers[next], hop);
        const Renderer* r = renderers[i];
        if (!r->IsAlive() || !r->isActiveAndEnabled()) continue;
        const int layer = r->gameObject().layer();
        bool seen = false;
        for (const Camera* c : cameras_) seen = seen || ((c->cullingMask >> layer) & 1) != 0;
        if (!seen) continue;
        prefetchDrawData(r);
        placed_.push_back({r, WorldFrame(r->transform()), layer});
    }
    for (const Placed& p : placed_) {
        const auto& r = static_cast<const Renderer&>(*p.renderer);
        for (std::size_t ci = 0; ci < cameras_.size(); ++ci)
            if ((cameras_[ci]->cullingMask >> p.layer) & 1)
                emitRenderer(r, p.frame, projections_[ci], cameras_[ci]->nearClipPlane, cameras_[ci]->farClipPlane,
                             static_cast<int>(ci), list);
    }

    for (const ParticleSystem* system : ParticleSystem::activeSystems()) {
        if (!system->IsAlive() || !system->isActiveAndEnabled() || system->particleCount() == 0) continue;
        const int layer = system->gameObject().layer();
        for (std::size_t ci = 0; ci < cameras_.size(); ++ci)
            if ((cameras_[ci]->cullingMask >> layer) & 1)
                emitParticles(*system, projections_[ci], cameras_[ci]->nearClipPlane, cameras_[ci]->farClipPlane,
                              static_cast<int>(ci), list);
    }

    for (Canvas* canvas : Canvas::enabledCanvases()) {
        if (!canvas->IsAlive() || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        UiDrawContext context;
        context.layer = canvas->sortingOrder;
        if (canvas->renderMode == Canvas::RenderMode::WorldSpace) {
            Camera* cam = canvas->eventCamera();
            auto it = std::find(cameras_.begin(), cameras_.end(), cam);
            if (!cam || it == cameras_.end()) continue;
            context.camera = cam;
            context.cameraIndex = static_cast<int>(it - cameras_.begin());
            context.projection = &projections_[static_cast<std::size_t>(context.cameraIndex)];
        }
        WalkUi(canvas->transform(), list, 1.0f, context);
    }
    list.Sort();
}

}  // namespace engine
