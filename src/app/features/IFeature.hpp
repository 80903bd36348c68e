#pragma once

#include <memory>
#include <vector>

#include "app/loading/Loader.hpp"

namespace engine {
class Transform;
}

namespace corvane {

class AppSystems;
class Contexts;
class IFeatureSettingsView;

// An optional part of the application that the framework does not know by name: it contributes start-up
// loaders, app-level systems and, optionally, a section of the settings screen.
class IFeature {
public:
    virtual ~IFeature() = default;

    // The feature's start-up loaders; asked again on every call, each call returns fresh loaders.
    virtual std::vector<std::unique_ptr<Loader>> GetLoaders(Contexts& contexts) = 0;
    // Adds or inserts the feature's systems into the app systems (before they are committed).
    virtual void AddSystems(Contexts& contexts, AppSystems& systems) = 0;
    // Creates the feature's settings section under `parent`; null when the feature has none. The section
    // belongs to the settings screen's object tree, not to the caller.
    virtual IFeatureSettingsView* InstantiateSettingsSection(engine::Transform* parent) = 0;
    // Called when the settings screen closes, whether or not a section was created.
    virtual void OnDestroySettingsSection() = 0;
};

}  // namespace corvane
