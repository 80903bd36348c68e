#pragma once

#include "app/loading/Loader.hpp"
#include "engine/DateTime.hpp"

namespace corvane {

class CreateAppSystemsLoader;

// Records the first start's UTC time under "Corvane.App.Install" (ticks as decimal text) once per
// installation, and reads it back on every later start.
class InitAppInstallLoader : public LoaderBase<InitAppInstallLoader> {
public:
    using After = LoadAfter<CreateAppSystemsLoader>;

    static constexpr const char* InstallKey = "Corvane.App.Install";

    async::Task<void> Load(LoaderCollection& loaders) override;

    engine::DateTime AppInstall{};
};

}  // namespace corvane
