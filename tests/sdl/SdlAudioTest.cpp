/*
 * Checks the voice bookkeeping of the SDL audio backend on the dummy driver, so no sound card is
 * needed. Tone() builds a clip, Request() wraps it for Play(), and the returned id is then used to
 * query or change that voice. The tests look at ids, playing state and the number of cached clips,
 * not at the sound itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/backend/sdl/SdlAudioBackend.hpp"

using namespace engine;

namespace {

// The buffer holds samples() values for each channel. The sine runs over the buffer index, so its
// pitch depends on rate and channel count, which does not matter to these tests.
std::shared_ptr<AudioClip> Tone(const char* name, float seconds, int frequency, int channels) {
    auto clip = AudioClip::Create(name, seconds, frequency, channels);
    std::vector<float> samples(static_cast<std::size_t>(clip->samples()) * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(static_cast<float>(i) * 0.05f);
    clip->SetData(std::move(samples));
    return clip;
}

AudioVoiceRequest Request(std::shared_ptr<AudioClip> clip, bool loop = false) {
    AudioVoiceRequest r;
    r.clip = std::move(clip);
    r.loop = loop;
    // A request is either looping or one-shot, never both.
    r.oneShot = !loop;
    return r;
}

}  // namespace

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before Open(), which starts the audio driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        StaticReset::RunAll();
        Console::SetEcho(false);
        Console::StartCapture();
        audio = sdl::SdlAudioBackend::Open(8);
        // A fatal failure in SetUp keeps the test body from running, so the tests use the pointer
        // without checking it.
        ASSERT_NE(audio, nullptr) << "the dummy audio driver should open";
    }
    void TearDown() override {
        // The backend goes before the engine's static state is reset; if Open() failed, the
        // pointer is null and this does nothing.
        audio.reset();
        StaticReset::RunAll();
        Console::SetEcho(true);
    }
    std::unique_ptr<sdl::SdlAudioBackend> audio;
};

TEST_F(SdlAudioTest, VoicesPlayUntilStoppedAndShareOneChunkPerClip) {
    // Clips in other rates and channel counts than the device's are converted once.
    auto mono = Tone("mono", 5.0f, 22050, 1);
    auto stereo = Tone("stereo", 5.0f, 48000, 2);
    // Five seconds is far longer than the test takes, so a voice that stops playing was stopped by
    // a call and did not run out.
    AudioVoiceId a = audio->Play(Request(mono));
    AudioVoiceId b = audio->Play(Request(mono));
    AudioVoiceId c = audio->Play(Request(stereo, true));
    ASSERT_NE(a, 0u);
    EXPECT_NE(a, b);
    // Three voices but two clips: both mono voices share one converted copy.
    EXPECT_EQ(audio->cachedClips(), 2u);
    EXPECT_TRUE(audio->IsPlaying(a));
    EXPECT_TRUE(audio->IsPlaying(b));
    EXPECT_TRUE(audio->IsPlaying(c));

    audio->Stop(a);
    EXPECT_FALSE(audio->IsPlaying(a));
    EXPECT_TRUE(audio->IsPlaying(b));
    // Calls on a stopped voice do nothing; pitch is accepted.
    audio->SetVolume(a, 0.5f);
    audio->SetPitch(b, 1.5f);
    audio->SetMute(b, true);
    EXPECT_TRUE(audio->IsPlaying(b));

    // Paused voices (on their own or with the output) still count as playing.
    audio->SetPaused(c, true);
    EXPECT_TRUE(audio->IsPlaying(c));
    audio->SetMasterPaused(true);
    audio->SetMasterPaused(false);
    audio->SetPaused(c, false);
    EXPECT_TRUE(audio->IsPlaying(c));
    audio->Stop(c);
    EXPECT_FALSE(audio->IsPlaying(c));
    // An id that Play() never returned counts as not playing.
    EXPECT_FALSE(audio->IsPlaying(12345));
}

TEST_F(SdlAudioTest, ClipsWithoutSamplesPlaySilentlyAndMoreVoicesThanChannelsStillAnswer) {
    // Has a length but is never given data, so the voice can only be tracked by time.
    auto empty = AudioClip::Create("empty", 30.0f);
    AudioVoiceId silent = audio->Play(Request(empty));
    EXPECT_TRUE(audio->IsPlaying(silent));
    audio->Stop(silent);
    EXPECT_FALSE(audio->IsPlaying(silent));

    // Eight channels, ten voices: the extra ones play silently for their length.
    auto tone = Tone("tone", 5.0f, 44100, 1);
    std::vector<AudioVoiceId> voices;
    for (int i = 0; i < 10; ++i) voices.push_back(audio->Play(Request(tone)));
    for (AudioVoiceId v : voices) EXPECT_TRUE(audio->IsPlaying(v));
    // A request without a clip starts nothing and returns 0, which is why 0 is never a valid voice
    // id.
    EXPECT_EQ(audio->Play(AudioVoiceRequest{}), 0u);

    const double t0 = audio->Time();
    EXPECT_GE(t0, 0.0);
    // Two quick readings may be equal, so the clock is only required not to run backwards.
    EXPECT_GE(audio->Time(), t0);
}
