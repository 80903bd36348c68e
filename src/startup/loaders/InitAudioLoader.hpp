#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AddressablesLoader;
class AudioService;
class Contexts;

// Creates the audio service, awaits its app and game audio sources and hands it to the framework singleton.
class InitAudioLoader : public LoaderBase<InitAudioLoader> {
public:
    using After = LoadAfter<AddressablesLoader>;
    using Kind = LoaderKind<LoaderType::AsyncAddressables>;

    explicit InitAudioLoader(Contexts& contexts) : contexts_(contexts) {}

    async::Task<void> Load(LoaderCollection& loaders) override;

    AudioService* Service = nullptr;

private:
    Contexts& contexts_;
};

}  // namespace corvane
