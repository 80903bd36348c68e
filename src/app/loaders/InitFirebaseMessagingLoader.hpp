/*
 * Declares a start-up step that owns the messaging service and exposes it to others through a
 * plain pointer.
 */
#pragma once

#include <memory>

#include "app/loading/Loader.hpp"

namespace corvane {

class CreateAppSystemsLoader;
class FirebaseLoader;
class FirebaseMessagingService;
class InitTrackingLoader;

// Creates the push-messaging service and hands it on.
class InitFirebaseMessagingLoader : public LoaderBase<InitFirebaseMessagingLoader> {
public:
    using After = LoadAfter<FirebaseLoader, CreateAppSystemsLoader, InitTrackingLoader>;

    InitFirebaseMessagingLoader();
    // Defined out of line because FirebaseMessagingService is incomplete here, and unique_ptr
    // needs the full type to delete it.
    ~InitFirebaseMessagingLoader() override;

    async::Task<void> Load(LoaderCollection& loaders) override;

    FirebaseMessagingService* Service = nullptr;

private:
    std::unique_ptr<FirebaseMessagingService> service_;
};

}  // namespace corvane
