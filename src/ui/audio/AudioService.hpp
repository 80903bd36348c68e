#pragma once

#include "async/Task.hpp"
#include "engine/GameObject.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"

namespace corvane {

class Contexts;

// Creates the two long-lived audio sources of the run from the audio catalog: the App source (interface
// sounds) and the Game source (gameplay sounds), published as the unique AppAudioSource and GameAudioSource
// of the Audio context. The source objects belong to the service until Deinit.
class AudioService {
public:
    // The asset names of the two source objects, whose builders RegisterPrefabs installs.
    static constexpr const char* AppAudioSourceAssetName = "AppAudioSource";
    static constexpr const char* GameAudioSourceAssetName = "GameAudioSource";

    // Installs the builders of the two source objects with the asset system (each an object with one
    // audio source, neither looping nor playing on awake).
    static void RegisterPrefabs();

    AudioService() = default;
    ~AudioService();
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // Instantiates both sources (no parent) and, when both are there, sets the two unique source components.
    // A failed instantiation, a source object without an audio source or a source set before faults the task.
    async::Task<void> Init(Contexts& contexts);
    // Releases both instantiated source objects. Safe to call more than once.
    void Deinit();

private:
    engine::AsyncOperationHandle<engine::GameObject*> _appAudioOperationHandle;
    engine::AsyncOperationHandle<engine::GameObject*> _gameAudioOperationHandle;
};

}  // namespace corvane
