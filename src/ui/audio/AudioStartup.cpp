/*
 * Holds the one audio service in a function-local static and brings it up in a fixed order, with
 * the builders registered before Init instantiates from them.
 */
#include "ui/audio/AudioStartup.hpp"

#include <memory>

#include "app/CorvaneService.hpp"
#include "engine/StaticReset.hpp"
#include "ui/audio/AudioService.hpp"

namespace corvane {

namespace {

std::unique_ptr<AudioService>& Owned() {
    static std::unique_ptr<AudioService> service;
    return service;
}

}  // namespace

async::Task<void> AudioStartup::InitAudio(Contexts& contexts) {
    engine::StaticReset::Register("AudioStartup", [] { AudioStartup::StaticReload(); });
    AudioService::RegisterPrefabs();
    Owned() = std::make_unique<AudioService>();
    AudioService* service = Owned().get();
    // Service() already returns the service while this waits. A fault leaves it in Owned but skips
    // the hand-over below.
    co_await service->Init(contexts);
    CorvaneService::Instance().Audio(service, [service] { service->Deinit(); });
}

AudioService* AudioStartup::Service() { return Owned().get(); }

void AudioStartup::StaticReload() { Owned().reset(); }

}  // namespace corvane
