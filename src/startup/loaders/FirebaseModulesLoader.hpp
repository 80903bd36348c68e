#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class ExistingUserPptosLoader;
class FirebaseLoader;
class NewUserPptosLoader;

// Initialises the analytics platform's modules: crash-report collection follows the analytics consent.
class FirebaseModulesLoader : public LoaderBase<FirebaseModulesLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader, ExistingUserPptosLoader, FirebaseLoader>;

    FirebaseModulesLoader() : LoaderBase("init_firebase_modules") {}

    async::Task<void> Load(LoaderCollection& loaders) override;
};

}  // namespace corvane
