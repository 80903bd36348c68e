#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class FirebaseLoader;
class InitTrackingLoader;

// Reads the installation id of the analytics platform and reports it.
class FirebaseInstallationsLoader : public LoaderBase<FirebaseInstallationsLoader> {
public:
    using After = LoadAfter<FirebaseLoader, InitTrackingLoader>;
    using Kind = LoaderKind<LoaderType::Async>;

    FirebaseInstallationsLoader() : LoaderBase("firebase_installations") {}

    async::Task<void> Load(LoaderCollection& loaders) override;
};

}  // namespace corvane
