/*
 * Awaits the audio start-up and only then fetches the service, so Service stays null until that
 * has finished.
 */
#include "startup/loaders/InitAudioLoader.hpp"

#include "startup/loaders/AllLoaders.hpp"
#include "ui/audio/AudioStartup.hpp"

namespace corvane {

async::Task<void> InitAudioLoader::Load(LoaderCollection&) {
    co_await AudioStartup::InitAudio(contexts_);
    Service = AudioStartup::Service();
}

}  // namespace corvane
