#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class CreateAppSystemsLoader;

// Initialises the local notifications.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class InitNotificationsLoader : public LoaderBase<InitNotificationsLoader> {
public:
    using After = LoadAfter<CreateAppSystemsLoader>;

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
