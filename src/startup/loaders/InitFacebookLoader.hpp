#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

// Initialises the social SDK.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class InitFacebookLoader : public LoaderBase<InitFacebookLoader> {
public:
    using Kind = LoaderKind<LoaderType::Async>;

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
