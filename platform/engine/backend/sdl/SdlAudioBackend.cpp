/*
 * Plays clips on mixer channels and keeps a Voice record for each sound started. Play prunes
 * finished voices, gets the clip's chunk from ChunkFor and claims a free channel; without a chunk
 * or a channel the voice is timed by the clock instead. channelVoice_ names the current owner of
 * each channel, and the other methods compare it with the voice id, since a channel is reused once
 * its sound ends. Open has to succeed first, as the destructor closes what it opened.
 */
#include "engine/backend/sdl/SdlAudioBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Console.hpp"
#include "engine/audio/AudioClip.hpp"

namespace engine::sdl {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Console::LogWarning(std::string("No sound device, staying silent: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Console::LogWarning(std::string("The sound device could not be opened, staying silent: ") + Mix_GetError());
        // The subsystem was started above, and without a backend object no destructor would stop
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::max(1, channels)));
}

SdlAudioBackend::SdlAudioBackend(int channels) {
    Mix_Init(MIX_INIT_OGG);  // best effort: only needed for clips loaded from compressed files
    int frequency = 0, deviceChannels = 0;
    Uint16 format = 0;
    // ChunkFor converts to the values the mixer reports here, not to the ones Open asked for.
    Mix_QuerySpec(&frequency, &format, &deviceChannels);
    frequency_ = frequency;
    format_ = format;
    deviceChannels_ = deviceChannels;
    Mix_AllocateChannels(channels);
    channelVoice_.assign(static_cast<std::size_t>(channels), 0);
    voices_.reserve(static_cast<std::size_t>(channels) * 2);
    startCounter_ = SDL_GetPerformanceCounter();
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the chunks are freed, because the mixer reads their samples while a
    // channel runs. Chunks go before Mix_CloseAudio for the same reason of order: they belong to
    // the open mixer.
    Mix_HaltChannel(-1);
    for (auto& [key, entry] : chunks_)
        if (entry.chunk) Mix_FreeChunk(entry.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudioBackend::Time() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Makes the chunk on the first use of a clip and caches the outcome, null included, so a clip that
// fails is reported once and later plays go straight to a silent voice.
Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto found = chunks_.find(clip.get());
    if (found != chunks_.end()) return found->second.chunk;
    ClipChunk entry;
    entry.clip = clip;
    const std::vector<float>& data = clip->data();
    if (!data.empty() && clip->channels() > 0 && clip->frequency() > 0) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->frequency(), format_,
                              static_cast<Uint8>(deviceChannels_), frequency_) >= 0) {
            const std::size_t bytes = data.size() * sizeof(float);
            cvt.len = static_cast<int>(bytes);
            // SDL converts in place, so the buffer needs `len_mult` times the source size before
            // the call; it is cut to the converted length afterwards.
            entry.buffer.resize(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
            std::memcpy(entry.buffer.data(), data.data(), bytes);
            cvt.buf = entry.buffer.data();
            if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
                entry.buffer.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
                // The chunk borrows this memory instead of copying it, so the buffer must live,
                // unresized, as long as the chunk.
                entry.chunk = Mix_QuickLoad_RAW(entry.buffer.data(), static_cast<Uint32>(entry.buffer.size()));
            }
        }
        if (!entry.chunk)
            Console::LogWarning("Clip " + clip->name() +
                                " could not be converted for the sound device: " + SDL_GetError());
    } else if (!clip->sourcePath().empty()) {
        entry.chunk = Mix_LoadWAV(clip->sourcePath().c_str());
        if (!entry.chunk) Console::LogWarning("Clip " + clip->name() + " could not be loaded: " + Mix_GetError());
    }
    Mix_Chunk* chunk = entry.chunk;
    // Moving the entry moves the vector's storage along with it, so the chunk's pointer into the
    // buffer stays valid.
    chunks_.emplace(clip.get(), std::move(entry));
    return chunk;
}

SdlAudioBackend::Voice* SdlAudioBackend::Find(AudioVoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const SdlAudioBackend::Voice* SdlAudioBackend::Find(AudioVoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

// Play calls this before adding a voice, which keeps finished ones from piling up.
void SdlAudioBackend::Prune() {
    std::erase_if(voices_, [this](const Voice& v) { return !IsPlaying(v.id); });
}

// A muted voice keeps its own volume and is merely sent as 0, so unmuting restores it. Mixer
// volumes run to 128, so 0.5 is sent as 64.
void SdlAudioBackend::ApplyVolume(const Voice& v) {
    if (v.channel < 0) return;
    float volume = v.mute ? 0.0f : std::clamp(v.volume, 0.0f, 1.0f);
    Mix_Volume(v.channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

// Returns 0 when there is no clip; real ids start at 1.
AudioVoiceId SdlAudioBackend::Play(const AudioVoiceRequest& request) {
    if (!request.clip) return 0;
    Prune();
    Voice v;
    v.id = nextVoice_++;
    v.volume = request.volume;
    v.mute = request.mute;
    if (Mix_Chunk* chunk = ChunkFor(request.clip)) {
        // Set the volume before the first samples are mixed.
        int channel = Mix_GroupAvailable(-1);
        if (channel >= 0) {
            v.channel = channel;
            ApplyVolume(v);
            channel = Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0);
        }
        if (channel >= 0) {
            v.channel = channel;
            // Taking the channel over also ends the claim of its former voice, whose id no longer
            // matches.
            channelVoice_[static_cast<std::size_t>(channel)] = v.id;
            // A sound started during a master pause waits here; its `pausedAt` stays -1, so
            // lifting the master pause resumes it.
            if (masterPaused_) Mix_Pause(channel);
        } else {
            v.channel = -1;
        }
    }
    // A silent clip of 2.5 seconds started at 10 ends at 12.5.
    if (v.channel < 0)
        v.endsAt = request.loop ? std::numeric_limits<double>::infinity()
                                : Time() + static_cast<double>(request.clip->length());
    voices_.push_back(v);
    return v.id;
}

bool SdlAudioBackend::IsPlaying(AudioVoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return false;
    // Mix_Playing also counts paused channels, so a paused voice is still playing here.
    if (v->channel >= 0)
        return channelVoice_[static_cast<std::size_t>(v->channel)] == voice && Mix_Playing(v->channel) != 0;
    return v->pausedAt >= 0 || Time() < v->endsAt;
}

void SdlAudioBackend::Stop(AudioVoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    // Without the ownership check, an old id could halt a newer sound on the same channel.
    if (v->channel >= 0 && channelVoice_[static_cast<std::size_t>(v->channel)] == voice) {
        Mix_HaltChannel(v->channel);
        channelVoice_[static_cast<std::size_t>(v->channel)] = 0;
    }
    std::erase_if(voices_, [voice](const Voice& x) { return x.id == voice; });
}

void SdlAudioBackend::SetVolume(AudioVoiceId voice, float volume) {
    if (Voice* v = Find(voice); v && IsPlaying(voice)) {
        v->volume = volume;
        ApplyVolume(*v);
    }
}

void SdlAudioBackend::SetPitch(AudioVoiceId, float) {
    // The mixer plays every chunk at its own rate; pitch changes are not heard on the desktop.
}

void SdlAudioBackend::SetMute(AudioVoiceId voice, bool mute) {
    if (Voice* v = Find(voice); v && IsPlaying(voice)) {
        v->mute = mute;
        ApplyVolume(*v);
    }
}

void SdlAudioBackend::SetPaused(AudioVoiceId voice, bool paused) {
    Voice* v = Find(voice);
    // Repeating the current state does nothing; a second pause would otherwise move `pausedAt` and
    // lose part of the pause.
    if (!v || !IsPlaying(voice) || (v->pausedAt >= 0) == paused) return;
    if (paused) {
        v->pausedAt = Time();
        if (v->channel >= 0) Mix_Pause(v->channel);
    } else {
        // A silent voice due at 12.5, paused at 11 and resumed at 15, now ends at 16.5. A channel
        // voice resumed during a master pause only loses its mark and sounds again when that pause
        // is lifted.
        if (v->channel < 0)
            v->endsAt += Time() - v->pausedAt;
        else if (!masterPaused_)
            Mix_Resume(v->channel);
        v->pausedAt = -1;
    }
}

void SdlAudioBackend::SetMasterVolume(float volume) {
    Mix_MasterVolume(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::SetMasterPaused(bool paused) {
    if (paused == masterPaused_) return;
    masterPaused_ = paused;
    if (paused) {
        // Pauses all channels but leaves `pausedAt` alone, which is how voices paused on their own
        // are told apart later.
        Mix_Pause(-1);
        return;
    }
    // Resume everything but the voices paused on their own.
    for (const Voice& v : voices_)
        if (v.channel >= 0 && v.pausedAt < 0 && channelVoice_[static_cast<std::size_t>(v.channel)] == v.id)
            Mix_Resume(v.channel);
}

}  // namespace engine::sdl
