/*
 * Keeps the active pipeline asset in one process-wide raw pointer; nothing here owns or frees it,
 * so the asset must outlive its time as current.
 */
#include "services/assets/RenderPipelineAsset.hpp"

#include "engine/StaticReset.hpp"

namespace corvane {

namespace {
const RenderPipelineAsset* current = nullptr;
}

const RenderPipelineAsset* RenderPipelineAsset::Current() { return current; }

void RenderPipelineAsset::SetCurrent(const RenderPipelineAsset* asset) {
    // Registered before the pointer is stored, so a stored asset has its reset already in place.
    engine::StaticReset::Register("corvane.RenderPipelineAsset", [] { StaticReload(); });
    current = asset;
}

void RenderPipelineAsset::StaticReload() { current = nullptr; }

}  // namespace corvane
