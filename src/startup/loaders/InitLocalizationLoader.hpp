#pragma once

#include <memory>

#include "app/loading/Loader.hpp"

namespace corvane {

class Contexts;
class CreateAppSystemsLoader;
class LocalizationService;

// Creates the localisation service, which takes the device's language, stores it and publishes the text
// tables, and hands it to the framework singleton. Missing or malformed base texts fail the step.
class InitLocalizationLoader : public LoaderBase<InitLocalizationLoader> {
public:
    using After = LoadAfter<CreateAppSystemsLoader>;

    explicit InitLocalizationLoader(Contexts& contexts);
    ~InitLocalizationLoader() override;

    async::Task<void> Load(LoaderCollection& loaders) override;

    std::unique_ptr<LocalizationService> Service;

private:
    Contexts& contexts_;
};

}  // namespace corvane
