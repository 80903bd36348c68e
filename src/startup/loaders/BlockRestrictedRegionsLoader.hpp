#pragma once

#include "app/loading/Loader.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

class AttLoader;
class InitAppSystemsLoader;
class LocaleServiceLoader;
class RemoteConfigLoader;

// Blocks the app in restricted regions: a blocked player gets a popup that never completes, so no later
// step runs.
class BlockRestrictedRegionsLoader : public LoaderBase<BlockRestrictedRegionsLoader> {
public:
    using After = LoadAfter<LocaleServiceLoader, RemoteConfigLoader, AttLoader, InitAppSystemsLoader>;
    using Kind = LoaderKind<LoaderType::UI>;

    explicit BlockRestrictedRegionsLoader(Contexts& contexts)
        : LoaderBase("block_restricted_regions_popup"), _contexts(contexts) {}

    async::Task<void> Load(LoaderCollection& loaders) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
