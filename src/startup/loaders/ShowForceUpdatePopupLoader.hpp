#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AttLoader;
class ConfigLoader;

// Shows the update popup when the installed version is too old.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class ShowForceUpdatePopupLoader : public LoaderBase<ShowForceUpdatePopupLoader> {
public:
    using After = LoadAfter<AttLoader, ConfigLoader>;
    using Kind = LoaderKind<LoaderType::UI>;

    ShowForceUpdatePopupLoader() : LoaderBase("force_update_popup") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
