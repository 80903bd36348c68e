/*
 * Assembles the audio systems into one feature. Both constructors add the system for the stored
 * mute setting first and leave the other four to a shared helper, so they differ only in the
 * preferences that first system works on.
 */
#include "ui/audio/AudioFeature.hpp"

#include <memory>

#include "ui/audio/MuteAudioSystem.hpp"
#include "ui/audio/MusicSystem.hpp"
#include "ui/audio/MutedUserDataSystem.hpp"
#include "ui/audio/PlayAudioSystem.hpp"
#include "ui/audio/PushPooledAudioSourceToPoolSystem.hpp"

namespace corvane {

namespace {

// A system added here reaches both constructors, behind the mute setting.
void AddRest(Feature& feature, Contexts& contexts) {
    feature.Add(std::make_shared<MuteAudioSystem>(contexts));
    feature.Add(std::make_shared<MusicSystem>(contexts));
    feature.Add(std::make_shared<PlayAudioSystem>(contexts));
    feature.Add(std::make_shared<PushPooledAudioSourceToPoolSystem>(contexts));
}

}  // namespace

AudioFeature::AudioFeature(Contexts& contexts) {
    Add(std::make_shared<MutedUserDataSystem>(contexts));
    AddRest(*this, contexts);
}

AudioFeature::AudioFeature(Contexts& contexts, IPlayerPrefs& playerPrefs) {
    Add(std::make_shared<MutedUserDataSystem>(contexts, playerPrefs));
    AddRest(*this, contexts);
}

}  // namespace corvane
