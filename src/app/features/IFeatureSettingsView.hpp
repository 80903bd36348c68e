#pragma once

namespace corvane {

class Contexts;

// A feature's section of the settings screen, created by the feature when the screen opens.
class IFeatureSettingsView {
public:
    virtual ~IFeatureSettingsView() = default;
    virtual void Init(Contexts& contexts) = 0;
    virtual void Deinit() = 0;
};

}  // namespace corvane
