/*
 * Mirrors the Muted flag of the Audio context in the preferences: Initialize loads it, and Execute
 * writes it back after the flag is added or removed.
 */
#include "ui/audio/MutedUserDataSystem.hpp"

#include "model/Contexts.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioMatcher.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"

namespace corvane {

// _prefs refers to the object that _ownPrefs holds, so _ownPrefs must stay declared before it in
// the class.
MutedUserDataSystem::MutedUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.audio, AudioMatcher::Muted().AddedOrRemoved()),
      _contexts(contexts),
      _ownPrefs(std::make_unique<StavoPlayerPrefs>()),
      _prefs(*_ownPrefs) {}

MutedUserDataSystem::MutedUserDataSystem(Contexts& contexts, IPlayerPrefs& playerPrefs)
    : ReactiveSystem(*contexts.audio, AudioMatcher::Muted().AddedOrRemoved()),
      _contexts(contexts),
      _prefs(playerPrefs) {}

// Defined here because deleting through the unique_ptr needs the complete IPlayerPrefs, which the
// header only forward-declares.
MutedUserDataSystem::~MutedUserDataSystem() = default;

void MutedUserDataSystem::Initialize() {
    if (_prefs.GetInt(Key, 0) == 1) _contexts.audio->isMuted(true);
}

void MutedUserDataSystem::Execute(std::vector<AudioEntity*>&) {
    _prefs.SetInt(Key, _contexts.audio->isMuted() ? 1 : 0);
}

}  // namespace corvane
