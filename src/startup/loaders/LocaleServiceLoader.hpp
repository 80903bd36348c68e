#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class CreateAppSystemsLoader;

// Looks up the device's region.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class LocaleServiceLoader : public LoaderBase<LocaleServiceLoader> {
public:
    using After = LoadAfter<CreateAppSystemsLoader>;
    using Kind = LoaderKind<LoaderType::Async>;

    LocaleServiceLoader() : LoaderBase("load_locale") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
