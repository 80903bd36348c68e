#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class Contexts;
class CreateAppSystemsLoader;

// Creates the localisation service and publishes the text table.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class InitLocalizationLoader : public LoaderBase<InitLocalizationLoader> {
public:
    using After = LoadAfter<CreateAppSystemsLoader>;

    explicit InitLocalizationLoader(Contexts&) {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
