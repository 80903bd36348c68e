#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/loading/Loader.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

class CreateAppSystemsLoader;
class LocaleService;

// Looks up the device's region and publishes the locale service; finishes when the lookup has.
class LocaleServiceLoader : public LoaderBase<LocaleServiceLoader> {
public:
    using After = LoadAfter<CreateAppSystemsLoader>;
    using Kind = LoaderKind<LoaderType::Async>;

    explicit LocaleServiceLoader(Contexts& contexts);
    ~LocaleServiceLoader() override;

    async::Task<void> Load(LoaderCollection& loaders) override;

    // The player's region as the locale service knows it (stored or looked up), read at each call; empty
    // while none is known or before this step has run.
    std::function<std::string()> RegionSource() const;

    LocaleService* Service = nullptr;

private:
    Contexts& _contexts;
    std::unique_ptr<LocaleService> service_;
};

}  // namespace corvane
