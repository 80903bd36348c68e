/*
 * Tracks the enabled renderers in one shared list and works out what each one draws with: its
 * material, its colour and texture after overrides, and its world bounds. OnEnable and OnDisable
 * maintain the list, which holds plain pointers and owns nothing.
 */
#include "engine/world/Renderer.hpp"

#include <algorithm>

#include "engine/StaticReset.hpp"
#include "engine/Transform.hpp"

namespace engine {
namespace {

std::vector<Renderer*>& renderers() {
    static std::vector<Renderer*> list = [] {
        StaticReset::Register("engine.Renderer", [] { renderers().clear(); });
        return std::vector<Renderer*>{};
    }();
    return list;
}

}  // namespace

const std::vector<Renderer*>& Renderer::enabledRenderers() { return renderers(); }

void Renderer::OnEnable() {
    auto& list = renderers();
    // Enabling twice keeps the first position and adds no duplicate.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

// Removal keeps the order of the others (the draw order of equal items follows it).
void Renderer::OnDisable() { std::erase(renderers(), this); }

Material& Renderer::material() {
    if (!ownsMaterial_ || !sharedMaterial_) {
        // The new material replaces sharedMaterial_, so the Resolved functions see changes to it.
        // With nothing to copy, a default one is made.
        sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *sharedMaterial_;
}

Color Renderer::ResolvedColor(Color fallback) const {
    const PropertySet& block = block_.properties();
    if (!block.isEmpty()) {
        if (const auto* e = block.Find(Shader::BaseColorId(), PropertySet::Kind::Color)) return e->color;
        if (const auto* e = block.Find(Shader::ColorId(), PropertySet::Kind::Color)) return e->color;
    }
    return sharedMaterial_ ? sharedMaterial_->color() : fallback;
}

const Texture2D* Renderer::ResolvedTexture() const {
    const PropertySet& block = block_.properties();
    if (!block.isEmpty()) {
        // An entry that is found wins even if its texture is null, which hides the material's
        // texture.
        if (const auto* e = block.Find(Shader::BaseMapId(), PropertySet::Kind::Texture)) return e->texture.get();
        if (const auto* e = block.Find(Shader::MainTexId(), PropertySet::Kind::Texture)) return e->texture.get();
    }
    return sharedMaterial_ ? sharedMaterial_->mainTexture().get() : nullptr;
}

Bounds Renderer::bounds() const {
    Bounds local = localBounds();
    Vector3 mn = local.min(), mx = local.max();
    const Transform& t = transform();
    // Starts as a point at corner 0, so the world origin is not drawn into the box.
    Bounds world(t.TransformPoint(mn), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        // The bits of i choose the sides: 5 takes max x, min y, max z. Rotation can make any
        // corner the outermost.
        Vector3 corner{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
        world.Encapsulate(t.TransformPoint(corner));
    }
    return world;
}

}  // namespace engine
