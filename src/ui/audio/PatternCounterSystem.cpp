/*
 * Measures the pattern counters against one reading of the audio clock and creates a BeatPattern
 * entity for a step that is due.
 */
#include "ui/audio/PatternCounterSystem.hpp"

#include "engine/audio/AudioSettings.hpp"
#include "model/Contexts.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioMatcher.hpp"
#include "ui/audio/PatternCounter.hpp"

namespace corvane {

PatternCounterSystem::PatternCounterSystem(Contexts& contexts)
    : _contexts(contexts), _group(&contexts.audio->GetGroup(AudioMatcher::PatternCounter())) {}

void PatternCounterSystem::Execute() {
    const auto audioTime = static_cast<float>(engine::AudioSettings::dspTime());
    for (AudioEntity* entity : _group->GetEntities(_buffer)) {
        PatternCounter* counter = entity->patternCounter().value;
        // CheckBeat takes one step per call, so a counter that is several steps behind raises one
        // entity per frame until it has caught up.
        if (counter != nullptr && counter->CheckBeat(audioTime)) _contexts.audio->CreateEntity()->isBeatPattern(true);
    }
}

}  // namespace corvane
