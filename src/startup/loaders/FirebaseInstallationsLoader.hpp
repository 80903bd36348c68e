#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class FirebaseLoader;
class InitTrackingLoader;

// Reads the installation id of the analytics platform.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class FirebaseInstallationsLoader : public LoaderBase<FirebaseInstallationsLoader> {
public:
    using After = LoadAfter<FirebaseLoader, InitTrackingLoader>;
    using Kind = LoaderKind<LoaderType::Async>;

    FirebaseInstallationsLoader() : LoaderBase("firebase_installations") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
