#pragma once

#include "app/systems/Feature.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// The shared skin feature: the skin entities, the save's migration, loading and saving, the unlock rules,
// prices, unseen markers and the skin events. A game adds it after loading its skin settings and catalogue.
class SkinFeature : public Feature {
    ECS_SYSTEM_NAME("SkinFeature")

public:
    explicit SkinFeature(Contexts& contexts);

protected:
    // Adds the selection report; a game may replace or drop it. Call Build from the constructor of a subclass
    // that overrides this.
    virtual void AddTrackSkinSelectedSystem(Contexts& contexts);
    struct Deferred {};
    SkinFeature(Contexts& contexts, Deferred);
    void Build(Contexts& contexts);
};

}  // namespace corvane
