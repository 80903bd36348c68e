#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class Contexts;
class AddressablesLoader;
class CreateAppSystemsLoader;

// Loads the themes and selects the current one.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class InitThemesLoader : public LoaderBase<InitThemesLoader> {
public:
    using After = LoadAfter<CreateAppSystemsLoader, AddressablesLoader>;
    using Kind = LoaderKind<LoaderType::AsyncAddressables>;

    explicit InitThemesLoader(Contexts&) {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
