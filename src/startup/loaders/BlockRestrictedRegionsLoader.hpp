#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AttLoader;
class InitAppSystemsLoader;
class LocaleServiceLoader;
class RemoteConfigLoader;

// Blocks the app in restricted regions behind a popup.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class BlockRestrictedRegionsLoader : public LoaderBase<BlockRestrictedRegionsLoader> {
public:
    using After = LoadAfter<LocaleServiceLoader, RemoteConfigLoader, AttLoader, InitAppSystemsLoader>;
    using Kind = LoaderKind<LoaderType::UI>;

    BlockRestrictedRegionsLoader() : LoaderBase("block_restricted_regions_popup") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
