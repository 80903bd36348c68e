#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

// Checks the analytics and messaging platform's dependencies and creates its default app when they are there.
class FirebaseLoader : public LoaderBase<FirebaseLoader> {
public:
    using Kind = LoaderKind<LoaderType::Async>;

    FirebaseLoader() : LoaderBase("initialize_firebase") {}

    async::Task<void> Load(LoaderCollection&) override;

    bool IsFirebaseInitialized = false;
};

}  // namespace corvane
