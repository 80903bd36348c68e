/*
 * Simulates playback without a device. No timer runs: a voice's position is brought up to date by
 * Advance when a call needs it, from the clock time passed since the last update. Whatever alters
 * the speed of a voice (pitch, pause, master pause) must therefore advance it first, under the old
 * setting. Plays and later changes are also logged in two capped lists.
 */
#include "engine/audio/NullAudioBackend.hpp"

#include <algorithm>
#include <cmath>

#include "engine/FrameHost.hpp"
#include "engine/audio/AudioClip.hpp"

namespace engine {
namespace {

// Drops half at once so that the costly shift to the front is rare: at 10001 records 5000 go and
// 5001 stay.
template <class T>
void Cap(std::vector<T>& records) {
    if (records.size() > NullAudioBackend::recordLimit)
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(records.size() / 2));
}

}  // namespace

double NullAudioBackend::Time() const { return FrameHost::Instance().Now(); }

// Gives null for an ended voice as well as an unknown one, but knows only of ends that Advance has
// already noticed. The pointer goes into voices_, so it must not be kept across Play.
NullAudioBackend::Voice* NullAudioBackend::Find(AudioVoiceId voice) const {
    for (auto& v : voices_)
        if (v.id == voice) return v.over ? nullptr : &v;
    return nullptr;
}

void NullAudioBackend::Advance(Voice& voice) const {
    double now = Time();
    // With a 2 second clip at pitch 2, one second on the clock moves the position by 2 and ends
    // the voice. At pitch 0 the position stands still and the voice does not end.
    if (!voice.over && !voice.paused && !masterPaused_) {
        voice.position += (now - voice.lastTime) * std::abs(voice.request.pitch);
        double length = voice.request.clip ? voice.request.clip->length() : 0.0;
        if (!voice.request.loop && voice.position >= length) voice.over = true;
    }
    // Moved on even while paused, so that the paused time is not added after resuming.
    voice.lastTime = now;
}

AudioVoiceId NullAudioBackend::Play(const AudioVoiceRequest& request) {
    // Forget voices that are over so the list stays as long as what is audible.
    for (auto& v : voices_) Advance(v);
    std::erase_if(voices_, [](const Voice& v) { return v.over; });
    Voice voice;
    voice.id = nextVoice_++;
    voice.request = request;
    voice.lastTime = Time();
    // A request without a clip still gets an id and a record, but its voice is over from the
    // start.
    voice.over = !request.clip;
    voices_.push_back(voice);
    PlayRecord record;
    record.voice = voice.id;
    record.clipName = request.clip ? request.clip->name() : std::string();
    record.clip = request.clip.get();
    record.sourceId = request.sourceId;
    record.volume = request.volume;
    record.pitch = request.pitch;
    record.mute = request.mute;
    record.loop = request.loop;
    record.oneShot = request.oneShot;
    record.time = voice.lastTime;
    played_.push_back(std::move(record));
    Cap(played_);
    return voice.id;
}

void NullAudioBackend::Record(CallRecord::Kind kind, AudioVoiceId voice, float value) {
    calls_.push_back({kind, voice, value, Time()});
    Cap(calls_);
}

void NullAudioBackend::Stop(AudioVoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return;
    Advance(*voice);
    // A clip that had already run out by itself is not logged as stopped.
    if (voice->over) return;
    voice->over = true;
    voice->request.clip.reset();
    Record(CallRecord::Kind::Stop, id, 0);
}

void NullAudioBackend::SetVolume(AudioVoiceId id, float volume) {
    if (Voice* voice = Find(id)) {
        voice->request.volume = volume;
        Record(CallRecord::Kind::Volume, id, volume);
    }
}

void NullAudioBackend::SetPitch(AudioVoiceId id, float pitch) {
    if (Voice* voice = Find(id)) {
        Advance(*voice);  // the time so far ran at the old pitch
        if (voice->over) return;
        voice->request.pitch = pitch;
        Record(CallRecord::Kind::Pitch, id, pitch);
    }
}

void NullAudioBackend::SetMute(AudioVoiceId id, bool mute) {
    if (Voice* voice = Find(id)) {
        voice->request.mute = mute;
        Record(CallRecord::Kind::Mute, id, mute ? 1.0f : 0.0f);
    }
}

void NullAudioBackend::SetPaused(AudioVoiceId id, bool paused) {
    if (Voice* voice = Find(id)) {
        Advance(*voice);
        // Setting the state a voice already has leaves no record.
        if (voice->over || voice->paused == paused) return;
        voice->paused = paused;
        Record(paused ? CallRecord::Kind::Pause : CallRecord::Kind::Resume, id, 0);
    }
}

void NullAudioBackend::SetMasterPaused(bool paused) {
    // Time up to now is settled under the old flag; switching first would lose the time played
    // before a pause or count the pause as played.
    for (auto& v : voices_) Advance(v);
    masterPaused_ = paused;
}

bool NullAudioBackend::IsPlaying(AudioVoiceId id) const {
    Voice* voice = Find(id);
    if (!voice) return false;
    Advance(*voice);
    return !voice->over;
}

std::size_t NullAudioBackend::PlayingVoiceCount() const {
    std::size_t count = 0;
    for (auto& v : voices_) {
        Advance(v);
        if (!v.over) ++count;
    }
    return count;
}

bool NullAudioBackend::VoiceState(AudioVoiceId id, float& volume, float& pitch, bool& mute) const {
    // IsPlaying advances the voice, so the Find below cannot return null. On false the outputs are
    // left untouched.
    if (!IsPlaying(id)) return false;
    const Voice* voice = Find(id);
    volume = voice->request.volume;
    pitch = voice->request.pitch;
    mute = voice->request.mute;
    return true;
}

void NullAudioBackend::ClearRecords() {
    played_.clear();
    calls_.clear();
}

}  // namespace engine
