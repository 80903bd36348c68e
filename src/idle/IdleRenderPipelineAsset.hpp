#pragma once

#include "engine/Component.hpp"
#include "services/assets/RenderPipelineAsset.hpp"

namespace corvane {

// The render pipeline asset of the idle world, carried by its catalog asset ("IdleRenderPipelineAsset").
class IdleRenderPipelineAsset : public engine::Cloneable<IdleRenderPipelineAsset, engine::Component> {
public:
    IdleRenderPipelineAsset() = default;
    IdleRenderPipelineAsset(const IdleRenderPipelineAsset&) = default;

    const RenderPipelineAsset& Asset() const { return _asset; }

private:
    RenderPipelineAsset _asset{"Idle RenderPipelineAsset"};
};

}  // namespace corvane
