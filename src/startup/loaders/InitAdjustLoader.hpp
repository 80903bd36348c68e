#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AddressablesLoader;

// Prepares the attribution SDK.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class InitAdjustLoader : public LoaderBase<InitAdjustLoader> {
public:
    using After = LoadAfter<AddressablesLoader>;
    using Kind = LoaderKind<LoaderType::AsyncAddressables>;

    InitAdjustLoader() : LoaderBase("init_adjust") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
