#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AttLoader;
class ConfigLoader;
class Contexts;

// Shows the update popup when the installed version is below the configuration's LatestAppVersion and holds
// start-up until the player skips it (never, below MinimumAppVersion). The popup needs the canvases and the
// texts, which other steps make beside this one: it waits for the app canvas and the text tables first.
class ShowForceUpdatePopupLoader : public LoaderBase<ShowForceUpdatePopupLoader> {
public:
    using After = LoadAfter<AttLoader, ConfigLoader>;
    using Kind = LoaderKind<LoaderType::UI>;

    explicit ShowForceUpdatePopupLoader(Contexts& contexts);

    async::Task<void> Load(LoaderCollection& loaders) override;

private:
    Contexts& contexts_;
};

}  // namespace corvane
