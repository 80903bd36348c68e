#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class ConfigLoader;
class Tracking;

// Creates the analytics hub of the run over the service configuration and lets the loading steps reach it.
class InitTrackingLoader : public LoaderBase<InitTrackingLoader> {
public:
    using After = LoadAfter<ConfigLoader>;

    async::Task<void> Load(LoaderCollection& loaders) override;

    corvane::Tracking* Tracking = nullptr;
};

}  // namespace corvane
