/*
 * Tests audio sources on a backend that makes no sound but records each voice it is told to play.
 * A source turns its clip and settings into calls on that backend, and the tests then read the
 * recorded plays, the live voice count or the state of a single voice. Time is moved on by
 * Advance, so the moment a clip ends can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSettings.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/NullAudioBackend.hpp"

using engine::AudioClip;
using engine::AudioSettings;
using engine::AudioSource;
using engine::NullAudioBackend;

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static engine state outlives a single test, so it is reset both before and after. Voices
        // or time left over from another test would upset the exact counts and times below.
        engine::StaticReset::RunAll();
        AudioSettings::Reset();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
        object = engine::GameObject::Create("sound");
        source = &object->AddComponent<AudioSource>();
        flip = AudioClip::Create("FlipSound", 0.5f);
        finish = AudioClip::Create("FinishSound", 2.0f, 22050, 2);
    }
    void TearDown() override {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(true);
    }
    // Looks up the backend on every call, because one test replaces it and a stored reference
    // would still mean the old one.
    static NullAudioBackend& Recorder() { return *AudioSettings::Recorder(); }
    static void Advance(double seconds) { engine::FrameHost::Instance().AdvanceClock(seconds); }

    engine::GameObject* object = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> flip;
    std::shared_ptr<AudioClip> finish;
};

}  // namespace

TEST_F(AudioTest, ClipDescribesItsSound) {
    EXPECT_EQ(flip->name(), "FlipSound");
    EXPECT_EQ(flip->frequency(), 44100);
    // 0.5 s at the default 44100 Hz gives 22050 samples.
    EXPECT_EQ(flip->samples(), 22050);
    EXPECT_FLOAT_EQ(finish->length(), 2.0f);
    EXPECT_EQ(finish->channels(), 2);
    finish->SetData(std::vector<float>(8, 0.0f));
    // Samples are counted per channel: 8 values over 2 channels make 4. Three values cannot be
    // shared evenly between two channels, so they are rejected below.
    EXPECT_EQ(finish->samples(), 4);
    EXPECT_THROW(finish->SetData(std::vector<float>(3, 0.0f)), std::invalid_argument);
    EXPECT_THROW(AudioClip("bad", 0, 10), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("bad", -1), std::invalid_argument);
}

TEST_F(AudioTest, PlayRecordsClipSettingsAndTimeAndEndsAfterTheClip) {
    // Starting at 3 s instead of 0 makes sure the recorded time is really taken from the clock.
    Advance(3);
    source->SetClip(flip);
    source->SetVolume(0.8f);
    source->SetPitch(2);
    source->Play();
    ASSERT_EQ(Recorder().played().size(), 1u);
    const auto& record = Recorder().played()[0];
    EXPECT_EQ(record.clipName, "FlipSound");
    EXPECT_EQ(record.clip, flip.get());
    EXPECT_EQ(record.sourceId, source->GetInstanceID());
    EXPECT_FLOAT_EQ(record.volume, 0.8f);
    EXPECT_FLOAT_EQ(record.pitch, 2);
    EXPECT_FALSE(record.oneShot);
    EXPECT_DOUBLE_EQ(record.time, 3.0);
    EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), 3.0);
    EXPECT_TRUE(source->isPlaying());
    // At pitch 2 the 0.5 s clip lasts 0.25 s of real time. It still plays after 0.2 s and has
    // ended after 0.26 s.
    Advance(0.2);  // 0.4 s of clip at pitch 2
    EXPECT_TRUE(source->isPlaying());
    Advance(0.06);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopingPlaysUntilStoppedAndPlayRestarts) {
    source->SetClip(flip);
    source->SetLoop(true);
    source->Play();
    // Ten seconds are twenty lengths of the clip, so only looping can keep it playing.
    Advance(10);
    EXPECT_TRUE(source->isPlaying());
    source->Play();  // restarts: the previous voice stops
    EXPECT_EQ(Recorder().PlayingVoiceCount(), 1u);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Recorder().PlayingVoiceCount(), 0u);
}

TEST_F(AudioTest, OneShotsPlayBesideAndFollowTheSourceSettings) {
    source->SetVolume(0.5f);
    source->SetClip(finish);
    source->Play();
    source->PlayOneShot(flip, 0.7f);
    source->PlayOneShot(flip);
    ASSERT_EQ(Recorder().played().size(), 3u);
    EXPECT_TRUE(Recorder().played()[1].oneShot);
    // A one-shot's own scale is multiplied by the source volume: 0.5 times 0.7 is 0.35. Without a
    // scale the source volume applies alone.
    EXPECT_FLOAT_EQ(Recorder().played()[1].volume, 0.35f);
    EXPECT_FLOAT_EQ(Recorder().played()[2].volume, 0.5f);

    // Pitch, mute and volume reach the voices already playing.
    source->SetPitch(1.5f);
    source->SetMute(true);
    source->SetVolume(1);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        float volume = 0, pitch = 0;
        bool mute = false;
        ASSERT_TRUE(Recorder().VoiceState(Recorder().played()[i].voice, volume, pitch, mute));
        EXPECT_FLOAT_EQ(pitch, 1.5f);
        EXPECT_TRUE(mute);
        // The second voice keeps its scale of 0.7, so raising the source volume to 1 gives 1 times
        // 0.7. Had the volume simply been overwritten, all three would read 1.
        EXPECT_FLOAT_EQ(volume, i == 1 ? 0.7f : 1.0f);
    }
    // A one-shot does not count as the source playing; Stop ends them all.
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_EQ(Recorder().PlayingVoiceCount(), 0u);
    source->PlayOneShot(flip);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DisabledOrMissingThingsPlayNothing) {
    source->SetClip(flip);
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(flip);
    object->SetActive(true);
    source->SetEnabled(true);
    source->PlayOneShot(nullptr);
    source->SetClip(nullptr);
    source->Play();
    EXPECT_TRUE(Recorder().played().empty());
    auto warnings = engine::Console::Captured(engine::LogChannel::Warning);
    // Four calls give four warnings, in call order: two while the source is disabled, then the
    // null one-shot, then Play without a clip.
    EXPECT_EQ(warnings.size(), 4u);
    EXPECT_NE(warnings[0].find("Can not play a disabled audio source"), std::string::npos);
    EXPECT_NE(warnings[2].find("PlayOneShot was called with a null AudioClip"), std::string::npos);
}

TEST_F(AudioTest, DeactivatingOrDestroyingTheObjectStopsItsVoices) {
    source->SetClip(flip);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(finish);
    object->SetActive(false);
    EXPECT_EQ(Recorder().PlayingVoiceCount(), 0u);
    object->SetActive(true);
    // Playing again gives the destruction a live voice to stop; without it the count would already
    // be zero.
    source->Play();
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(Recorder().PlayingVoiceCount(), 0u);
}

TEST_F(AudioTest, PauseHoldsTheClipWhereItIs) {
    source->SetClip(flip);
    source->Play();
    // 0.3 s of the 0.5 s clip are used up before the pause. The 5 s spent paused do not count, so
    // 0.2 s remain and the last 0.25 s pass the end.
    Advance(0.3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Advance(5);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Advance(0.25);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, CopiesTakeSettingsNotVoicesAndListenerActsOnTheOutput) {
    source->SetClip(flip);
    source->SetVolume(0.3f);
    source->SetPitch(0.5f);
    source->SetMute(true);
    source->SetLoop(true);
    source->Play();
    auto* copy = engine::GameObject::Instantiate(*object);
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->clip(), source->clip());
    EXPECT_FLOAT_EQ(copied->volume(), 0.3f);
    EXPECT_FLOAT_EQ(copied->pitch(), 0.5f);
    EXPECT_TRUE(copied->mute());
    EXPECT_TRUE(copied->loop());
    // The original is looping at this moment, so a copy that shared its voice would report that it
    // is playing.
    EXPECT_FALSE(copied->isPlaying());

    engine::AudioListener::SetVolume(2);
    // The listener volume is limited to 1 at the top.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    engine::AudioListener::SetVolume(0.4f);
    EXPECT_FLOAT_EQ(Recorder().masterVolume(), 0.4f);
    engine::AudioListener::SetPause(true);
    EXPECT_TRUE(Recorder().masterPaused());
}

TEST_F(AudioTest, AnotherBackendForgetsTheOldVoices) {
    source->SetClip(flip);
    source->SetLoop(true);
    source->Play();
    AudioSettings::SetBackend(std::make_unique<NullAudioBackend>());
    EXPECT_FALSE(source->isPlaying());
    // The source still has the voice it started on the old backend to forget. The new backend may
    // give the same id to an unrelated voice, so neither this call nor Stop may reach it, and its
    // call list has to stay empty.
    source->SetPitch(2);  // must not reach a voice id of the old backend
    source->Stop();
    EXPECT_TRUE(Recorder().calls().empty());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}
