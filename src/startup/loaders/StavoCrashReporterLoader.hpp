#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class NewUserPptosLoader;

// Initialises the crash reporter.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class StavoCrashReporterLoader : public LoaderBase<StavoCrashReporterLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader>;

    StavoCrashReporterLoader() : LoaderBase("init_stavo_crash_reporter") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
