#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class Contexts;
class AddressablesLoader;
class CreateAppSystemsLoader;
class IThemeConfig;
class ThemesService;

// Loads the themes, selects the stored (or the default) theme, publishes it and hands the service to the
// framework singleton, which releases the asset at quit.
class InitThemesLoader : public LoaderBase<InitThemesLoader> {
public:
    using After = LoadAfter<CreateAppSystemsLoader, AddressablesLoader>;
    using Kind = LoaderKind<LoaderType::AsyncAddressables>;

    explicit InitThemesLoader(Contexts& contexts) : contexts_(contexts) {}

    async::Task<void> Load(LoaderCollection& loaders) override;

    ThemesService* Service = nullptr;
    IThemeConfig* Config = nullptr;

private:
    Contexts& contexts_;
};

}  // namespace corvane
