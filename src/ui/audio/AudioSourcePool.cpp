/*
 * Adds a list of lent sources to the base object pool. Get opens an entry, NoteOneShot extends its
 * end time, IsPlaying reads it and Push drops it, so a source's next loan starts again from 0.0.
 */
#include "ui/audio/AudioSourcePool.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"

namespace corvane {

engine::AudioSource* AudioSourcePool::Get() {
    engine::AudioSource* source = ecs::ObjectPool<engine::AudioSource*>::Get();
    _lent.push_back(Lent{source, 0.0});
    return source;
}

void AudioSourcePool::Push(engine::AudioSource* source) {
    std::erase_if(_lent, [source](const Lent& lent) { return lent.source == source; });
    ecs::ObjectPool<engine::AudioSource*>::Push(source);
}

void AudioSourcePool::NoteOneShot(const engine::AudioSource* source, double endTime) {
    for (Lent& lent : _lent) {
        if (lent.source == source) {
            // The later end wins: with 12.0 noted, a shorter clip ending at 11.5 leaves 12.0.
            lent.oneShotEnd = std::max(lent.oneShotEnd, endTime);
            return;
        }
    }
}

bool AudioSourcePool::IsPlaying(const engine::AudioSource& source, double now) const {
    if (source.isPlaying()) return true;
    for (const Lent& lent : _lent)
        if (lent.source == &source) return now < lent.oneShotEnd;
    return false;
}

}  // namespace corvane
