/*
 * Mirrors the audio context's muted flag onto one audio source. Awake creates a listener entity
 * and registers this view for the flag being set and removed; both events end in SetMute, and
 * OnDestroy gives the entity back.
 */
#include "idle/views/AmbientAudioView.hpp"

#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioEntity.hpp"

namespace corvane {

void AmbientAudioView::Awake() {
    if (_audioSource == nullptr) _audioSource = gameObject().GetComponent<engine::AudioSource>();
    AudioContext& audio = *Contexts::sharedInstance().audio;
    _audioListener = ListenerContextExtension::CreateListenerEntity(audio, this);
    _audioListener->AddAnyMutedListener(static_cast<IAnyMutedListener*>(this));
    _audioListener->AddAnyMutedRemovedListener(static_cast<IAnyMutedRemovedListener*>(this));
    // The listeners report later changes, so the state at this moment has to be applied by hand.
    SetMute(audio.isMuted());
}

void AmbientAudioView::OnDestroy() {
    if (AudioEntity* listener = _audioListener) {
        // Cleared before the destruction, so a repeated call finds nothing to destroy.
        _audioListener = nullptr;
        ListenerContextExtension::DestroyListenerEntity(*listener, this);
    }
}

void AmbientAudioView::OnAnyMuted(AudioEntity&) { SetMute(true); }

void AmbientAudioView::OnAnyMutedRemoved(AudioEntity&) { SetMute(false); }

void AmbientAudioView::SetMute(bool mute) {
    if (_audioSource != nullptr) _audioSource->SetMute(mute);
}

}  // namespace corvane
