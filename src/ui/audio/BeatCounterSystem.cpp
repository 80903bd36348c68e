/*
 * Polls the beat counters against one reading of the audio clock and turns a due beat into a new
 * flagged Audio entity. CheckBeat also moves the counter's grid on, so a second call in the same
 * frame could use up another beat.
 */
#include "ui/audio/BeatCounterSystem.hpp"

#include "engine/audio/AudioSettings.hpp"
#include "model/Contexts.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioMatcher.hpp"
#include "ui/audio/BeatCounter.hpp"

namespace corvane {

BeatCounterSystem::BeatCounterSystem(Contexts& contexts)
    : _contexts(contexts), _group(&contexts.audio->GetGroup(AudioMatcher::BeatCounter())) {}

void BeatCounterSystem::Execute() {
    const auto audioTime = static_cast<float>(engine::AudioSettings::dspTime());
    for (AudioEntity* entity : _group->GetEntities(_buffer)) {
        BeatCounter* counter = entity->beatCounter().value;
        if (counter == nullptr || !counter->CheckBeat(audioTime)) continue;
        // A beat type outside the four raises nothing: an entity without a flag would outlive its frame.
        const BeatType type = counter->BeatType;
        // The grid has already advanced here, so a counter with an unknown type still spends its
        // beat. The test relies on OffBeat being the lowest value and DownBeat the highest; a type
        // added outside that range needs new bounds as well as a case below.
        if (type < BeatType::OffBeat || type > BeatType::DownBeat) continue;
        AudioEntity* flag = _contexts.audio->CreateEntity();
        switch (type) {
        case BeatType::OffBeat: flag->isOffBeat(true); break;
        case BeatType::OnBeat: flag->isOnBeat(true); break;
        case BeatType::UpBeat: flag->isUpBeat(true); break;
        case BeatType::DownBeat: flag->isDownBeat(true); break;
        }
    }
}

}  // namespace corvane
