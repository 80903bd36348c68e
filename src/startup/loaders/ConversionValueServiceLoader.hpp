#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AttLoader;
class ConfigLoader;
class CreateAdsLoader;
class CreateAppSystemsLoader;
class InitTrackingLoader;
class LocaleServiceLoader;
class LtvServiceLoader;

// Creates the conversion-value service.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class ConversionValueServiceLoader : public LoaderBase<ConversionValueServiceLoader> {
public:
    using After = LoadAfter<ConfigLoader, CreateAppSystemsLoader, LocaleServiceLoader, CreateAdsLoader,
                            LtvServiceLoader, AttLoader, InitTrackingLoader>;

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
