#pragma once

#include "engine/Behaviour.hpp"
#include "events/audio/IAnyMutedListener.hpp"
#include "events/audio/IAnyMutedRemovedListener.hpp"

namespace engine {
class AudioSource;
}

namespace corvane {

class AudioEntity;

// Keeps an ambient sound source (the idle world's sea) silent exactly while the game is muted.
class AmbientAudioView : public engine::Cloneable<AmbientAudioView, engine::Behaviour>,
                         public IAnyMutedListener,
                         public IAnyMutedRemovedListener {
public:
    AmbientAudioView() = default;
    AmbientAudioView(const AmbientAudioView& other) : Cloneable(other) {}

    // The source (the one on this object when unset).
    engine::AudioSource* _audioSource = nullptr;

    void OnAnyMuted(AudioEntity& entity) override;
    void OnAnyMutedRemoved(AudioEntity& entity) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetMute(bool mute);

    AudioEntity* _audioListener = nullptr;
};

}  // namespace corvane
