/*
 * Instantiates two audio source objects through the asset system and publishes their sources in
 * the Audio context. RegisterPrefabs installs one builder under both asset names; Init starts both
 * instantiations, waits for them together and then publishes. The operation handles stay in
 * members because Deinit, which the destructor also runs, releases the objects through them.
 */
#include "ui/audio/AudioService.hpp"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "async/WhenAll.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/audio/AudioSource.hpp"
#include "model/Contexts.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"

namespace corvane {

namespace {

// A null object and an object without the component end in the same error, which names the
// address, so callers can use the returned reference without a check.
engine::AudioSource& SourceOf(engine::GameObject* object, const std::string& address) {
    engine::AudioSource* source = object ? object->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) throw std::runtime_error("The audio source object '" + address + "' has no audio source.");
    return *source;
}

void BuildSource(engine::GameObject& root) {
    engine::AudioSource& source = root.AddComponent<engine::AudioSource>();
    source.SetLoop(false);
    source.SetPlayOnAwake(false);
}

}  // namespace

void AudioService::RegisterPrefabs() {
    engine::Addressables::RegisterPrefab(AppAudioSourceAssetName, BuildSource);
    engine::Addressables::RegisterPrefab(GameAudioSourceAssetName, BuildSource);
}

AudioService::~AudioService() { Deinit(); }

async::Task<void> AudioService::Init(Contexts& contexts) {
    AddressableAssetsCatalogCollection* catalogs = contexts.config->addressableAssetsCatalog().Value;
    if (!catalogs) throw std::logic_error("The asset catalogs are not set.");
    const AudioAddressableAssetsCatalog& catalog = catalogs->Audio;
    const std::string appAddress = catalog.AppAudioSourceRef.RuntimeKey();
    const std::string gameAddress = catalog.GameAudioSourceRef.RuntimeKey();

    // Both handles are stored before the coroutine first waits, so Deinit can still release the
    // instances when the wait or a later check throws.
    _appAudioOperationHandle = engine::Addressables::InstantiateAsync(appAddress);
    _gameAudioOperationHandle = engine::Addressables::InstantiateAsync(gameAddress);

    std::vector<async::Task<engine::GameObject*>> instantiations;
    instantiations.push_back(_appAudioOperationHandle.Task());
    instantiations.push_back(_gameAudioOperationHandle.Task());
    std::vector<engine::GameObject*> objects = co_await async::WhenAll(std::move(instantiations));

    // The results are read in the order the tasks were pushed: 0 is the App object, 1 the Game
    // object. Both are checked before either is published, so a missing component on the second
    // leaves neither source in the context.
    engine::AudioSource& appSource = SourceOf(objects[0], appAddress);
    engine::AudioSource& gameSource = SourceOf(objects[1], gameAddress);
    contexts.audio->SetAppAudioSource(&appSource);
    contexts.audio->SetGameAudioSource(&gameSource);
}

void AudioService::Deinit() {
    if (_appAudioOperationHandle.IsValid()) engine::Addressables::Release(_appAudioOperationHandle);
    if (_gameAudioOperationHandle.IsValid()) engine::Addressables::Release(_gameAudioOperationHandle);
}

}  // namespace corvane
