#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class CreateAppSystemsLoader;
class IFirstSessionService;

// Tells whether this is the installation's first start: "Corvane.Session.FirstSession" is absent before the
// first start and written as 0 on every start.
class InitFirstSessionLoader : public LoaderBase<InitFirstSessionLoader> {
public:
    using After = LoadAfter<CreateAppSystemsLoader>;

    static constexpr const char* FirstSessionKey = "Corvane.Session.FirstSession";

    async::Task<void> Load(LoaderCollection& loaders) override;

    bool IsFirstSession = false;
    IFirstSessionService* Service = nullptr;
};

}  // namespace corvane
