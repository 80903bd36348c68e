#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class ExistingUserPptosLoader;
class FirebaseLoader;
class NewUserPptosLoader;

// Initialises the analytics platform's modules.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class FirebaseModulesLoader : public LoaderBase<FirebaseModulesLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader, ExistingUserPptosLoader, FirebaseLoader>;

    FirebaseModulesLoader() : LoaderBase("init_firebase_modules") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
