#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/world/Material.hpp"
#include "engine/world/MaterialPropertyBlock.hpp"

namespace engine {

// Base of the components that draw in the world (meshes, sprites, world text). Holds the shared material,
// an optional per-renderer property block and the sorting order among renderers.
class Renderer : public Behaviour {
public:
    enum class Kind { Mesh, Sprite, Text };

    Kind kind() const { return kind_; }

    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { sharedMaterial_ = std::move(material); }
    // The renderer's own material: a copy of the shared one made on first use (so changing it leaves other
    // renderers alone).
    Material& material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    // Per-renderer overrides: the block is copied; an empty block removes the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // Room for a block of that many properties, so that later SetPropertyBlock calls copy without allocating.
    void ReservePropertyBlock(std::size_t count) { block_.Reserve(count); }
    // Fills `block` with this renderer's overrides (cleared when there are none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    int sortingOrder = 0;

    // The colour and texture the render walk uses: the block's "_BaseColor"/"_Color" and
    // "_BaseMap"/"_MainTex" first, then the material's.
    Color ResolvedColor(Color fallback = Color::white()) const;
    const Texture2D* ResolvedTexture() const;

    // World-space axis-aligned bounds of what this renderer draws.
    Bounds bounds() const;
    virtual Bounds localBounds() const = 0;

    // Enabled renderers on active objects, in the order they were enabled (what the render walk draws).
    static const std::vector<Renderer*>& enabledRenderers();

protected:
    void OnEnable() override;
    void OnDisable() override;
    explicit Renderer(Kind kind) : kind_(kind) {}
    // A copy shares the material until it asks for its own.
    Renderer(const Renderer& other)
        : Behaviour(other),
          sortingOrder(other.sortingOrder),
          kind_(other.kind_),
          sharedMaterial_(other.sharedMaterial_),
          block_(other.block_) {}

private:
    Kind kind_;
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
    MaterialPropertyBlock block_;
};

}  // namespace engine
