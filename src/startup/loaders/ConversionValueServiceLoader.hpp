#pragma once

#include <memory>

#include "app/loading/Loader.hpp"

namespace corvane {

class AttLoader;
class ConfigLoader;
class ConversionValueService;
class CreateAdsLoader;
class CreateAppSystemsLoader;
class InitTrackingLoader;
class LocaleServiceLoader;
class LtvServiceLoader;

// Creates the conversion-value service (first-session value from the install day, predictions after ads).
class ConversionValueServiceLoader : public LoaderBase<ConversionValueServiceLoader> {
public:
    using After = LoadAfter<ConfigLoader, CreateAppSystemsLoader, LocaleServiceLoader, CreateAdsLoader,
                            LtvServiceLoader, AttLoader, InitTrackingLoader>;

    async::Task<void> Load(LoaderCollection& loaders) override;

    std::shared_ptr<ConversionValueService> Service;
};

}  // namespace corvane
