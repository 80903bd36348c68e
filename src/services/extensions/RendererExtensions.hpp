#pragma once

#include "engine/world/MaterialPropertyBlock.hpp"
#include "engine/world/Renderer.hpp"

namespace corvane {

class RendererExtensions {
public:
    // Sets the material property block on every renderer; null entries are skipped.
    template <typename Renderers>
    static void SetPropertyBlock(const Renderers& renderers, const engine::MaterialPropertyBlock& block) {
        for (engine::Renderer* renderer : renderers) {
            if (renderer != nullptr) {
                renderer->SetPropertyBlock(block);
            }
        }
    }
};

}  // namespace corvane
