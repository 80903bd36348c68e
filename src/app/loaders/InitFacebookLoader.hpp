#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

// Initialises the social SDK unless it already is, and waits for its completion callback.
class InitFacebookLoader : public LoaderBase<InitFacebookLoader> {
public:
    using Kind = LoaderKind<LoaderType::Async>;

    async::Task<void> Load(LoaderCollection& loaders) override;
};

}  // namespace corvane
