#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

// Initialises the analytics and messaging platform.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class FirebaseLoader : public LoaderBase<FirebaseLoader> {
public:
    using Kind = LoaderKind<LoaderType::Async>;

    FirebaseLoader() : LoaderBase("initialize_firebase") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
