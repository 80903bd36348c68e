#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class CreateAppSystemsLoader;
class FirebaseLoader;
class InitTrackingLoader;

// Creates the push-messaging service.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class InitFirebaseMessagingLoader : public LoaderBase<InitFirebaseMessagingLoader> {
public:
    using After = LoadAfter<FirebaseLoader, CreateAppSystemsLoader, InitTrackingLoader>;

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
