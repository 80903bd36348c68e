#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class NewUserPptosLoader;

// Gives the engine's crash reports the device id, unless analytics consent was refused.
class StavoCrashReporterLoader : public LoaderBase<StavoCrashReporterLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader>;

    StavoCrashReporterLoader() : LoaderBase("init_stavo_crash_reporter") {}

    async::Task<void> Load(LoaderCollection& loaders) override;
};

}  // namespace corvane
