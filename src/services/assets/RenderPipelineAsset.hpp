#pragma once

#include <string>

namespace corvane {

// A render-pipeline asset. The renderer of this build has a single fixed pipeline, so an asset only names
// itself; making one active records it for whoever asks.
class RenderPipelineAsset {
public:
    explicit RenderPipelineAsset(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // The active pipeline asset (null: the renderer's default).
    static const RenderPipelineAsset* Current();
    static void SetCurrent(const RenderPipelineAsset* asset);
    static void StaticReload();

private:
    std::string name_;
};

}  // namespace corvane
