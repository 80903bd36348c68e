#pragma once

#include <string>

namespace corvane {

// The puzzle module's assets: the named resources ("Qor Config" from the level data, "Qor GameConfig",
// "Qor RenderPipelineAsset"), the readers of its configuration assets and the builders of its objects in the
// addressable catalog. Registered when the module is created; registering again replaces the earlier ones.
class QorAssets {
public:
    // The file "Qor Config" is read from: <data>/levels/qor_config.json unless set.
    static void SetQorConfigPath(std::string path);
    static std::string QorConfigPath();

    static void Register();
    static void StaticReload();
};

}  // namespace corvane
