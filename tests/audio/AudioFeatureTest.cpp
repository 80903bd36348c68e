/*
 * Runs the audio feature and its cleanup frame by frame on the headless host and checks what
 * reaches the sources. A typical test builds the systems, puts request entities, music or the mute
 * flag on the Audio context, then calls Frame, which steps the clock, executes the systems and
 * cleans up. Requests do not outlive that cleanup, so results are read afterwards from the
 * recorder, the sources, the pool and the stored preferences. The start-up step runs before each
 * test body because App and Game dereference the sources it makes.
 */
#include <string>
#include <vector>

#include "AudioFixture.hpp"
#include "ui/audio/AppAudioContextExtenstion.hpp"
#include "ui/audio/AudioSourcePool.hpp"
#include "ui/audio/GameAudioContextExtenstion.hpp"
#include "ui/audio/MutedUserDataSystem.hpp"
#include "ui/audio/PooledAudioContextExtenstion.hpp"

using corvane::AppAudioContextExtenstion;
using corvane::AudioEntity;
using corvane::GameAudioContextExtenstion;
using corvane::MutedUserDataSystem;
using corvane::PooledAudioContextExtenstion;

namespace {

class AudioFeatureTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        ASSERT_TRUE(StartAudio().IsCompletedSuccessfully());
    }
    // The one-shots played since the last call, as "clip@source".
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        for (const auto& record : Recorder().played()) {
            // A source lent by the pool has neither id and shows as "other".
            std::string where = record.sourceId == App().GetInstanceID()    ? "app"
                                : record.sourceId == Game().GetInstanceID() ? "game"
                                                                            : "other";
            out.push_back(record.clipName + "@" + where);
        }
        // Clearing makes each call report new sounds only, so a test that inspects
        // Recorder().played() has to do so before calling Played().
        Recorder().ClearRecords();
        return out;
    }
};

}  // namespace

TEST_F(AudioFeatureTest, EachClipPlaysOncePerFrameWithTheFirstRequestsVolumeAndPitch) {
    BuildSystems();
    AudioEntity* first = GameAudioContextExtenstion::CreateGameAudio(audio(), click.get());
    first->AddVolume(0.3f);
    first->AddPitch(1.5f);
    AppAudioContextExtenstion::CreateAppAudio(audio(), click.get())->AddVolume(0.9f);   // same clip, other source
    GameAudioContextExtenstion::CreateGameAudio(audio(), click.get())->AddPitch(0.5f);  // same clip, same source
    AppAudioContextExtenstion::CreateAppAudio(audio(), collect.get());
    Frame();

    // Four requests give two sounds: the second and third name a clip already asked for in this
    // frame, even though the second goes to another source.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click@game", "Collect@app"}));
    // A dropped request leaves no trace on the source: its pitch of 0.5 is not applied.
    EXPECT_FLOAT_EQ(Game().pitch(), 1.5f);
    EXPECT_FLOAT_EQ(App().pitch(), 1.0f);
    EXPECT_EQ(RequestCount(), 0);

    // The next frame is a new batch: the clip plays again, and a request without pitch resets it to 1.
    AudioEntity* quiet = GameAudioContextExtenstion::CreateGameAudio(audio(), click.get());
    quiet->AddVolume(0.3f);
    Frame();
    ASSERT_EQ(Recorder().played().size(), 1u);
    EXPECT_FLOAT_EQ(Recorder().played()[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(Game().pitch(), 1.0f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click@game"}));
}

TEST_F(AudioFeatureTest, FirstRequestVolumeReachesTheVoice) {
    BuildSystems();
    GameAudioContextExtenstion::CreateGameAudio(audio(), click.get())->AddVolume(0.7f);
    GameAudioContextExtenstion::CreateGameAudio(audio(), click.get())->AddVolume(0.1f);
    Frame();
    ASSERT_EQ(Recorder().played().size(), 1u);
    EXPECT_FLOAT_EQ(Recorder().played()[0].volume, 0.7f);
    EXPECT_TRUE(Recorder().played()[0].oneShot);
}

TEST_F(AudioFeatureTest, RequestMadeAfterTheAudioRanIsDestroyedUnplayed) {
    BuildSystems();
    // The steps of Frame() written out, to slip the request in between Execute and Cleanup. The
    // cleanup destroys it, so the next frame finds nothing to play.
    host().Step();
    root->Execute();
    GameAudioContextExtenstion::CreateGameAudio(audio(), click.get());
    root->Cleanup();
    EXPECT_EQ(RequestCount(), 0);
    Frame();
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioFeatureTest, RequestWithoutSourceOrClipIsDroppedSafely) {
    BuildSystems();
    // One request has a clip but no source, the next a source but no clip; neither plays, and both
    // are still cleaned up.
    audio().CreateEntity()->AddAudio(click.get(), nullptr);
    AppAudioContextExtenstion::CreateAppAudio(audio(), nullptr);
    Frame();
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(RequestCount(), 0);
}

TEST_F(AudioFeatureTest, MutingSilencesSourcesAndRequestsAndPersists) {
    BuildSystems();
    audio().isMuted(true);
    AppAudioContextExtenstion::CreateAppAudio(audio(), click.get());
    engine::AudioSource* lent = nullptr;
    PooledAudioContextExtenstion::CreatePooledAudio(audio(), collect.get(), lent);
    Frame();
    EXPECT_TRUE(App().mute());
    EXPECT_TRUE(Game().mute());
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(RequestCount(), 0);
    // The default of -1 tells a missing key from a stored 0 or 1.
    EXPECT_EQ(prefs.GetInt(MutedUserDataSystem::Key, -1), 1);
    // The pooled source taken for the silenced request is back in the pool in the same frame.
    auto& pool = *audio().audioSourcePool().Value;
    EXPECT_EQ(pool.Count(), 1u);
    EXPECT_FALSE(lent->gameObject().activeSelf());
    // The pooled source keeps its own mute setting.
    EXPECT_FALSE(lent->mute());

    audio().isMuted(false);
    AppAudioContextExtenstion::CreateAppAudio(audio(), click.get());
    Frame();
    EXPECT_FALSE(App().mute());
    EXPECT_FALSE(Game().mute());
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click@app"}));
    EXPECT_EQ(prefs.GetInt(MutedUserDataSystem::Key, -1), 0);
}

TEST_F(AudioFeatureTest, StoredMuteSettingIsReadOnceAtStart) {
    struct Case {
        std::optional<int> stored;
        bool muted;
        int afterToggle;
    };
    // Just a stored 1 means muted; a missing key, 0, 2 and -1 mean not muted. The last number is
    // what the store holds after the flag is flipped: a stored 2 loads as not muted, the flip
    // mutes, and 1 is written.
    const Case cases[] = {{std::nullopt, false, 1}, {0, false, 1}, {1, true, 0}, {2, false, 1}, {-1, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(99));
        // The context, the sources and the store are shared by the cases, so they are put back by
        // hand before the systems are built.
        store.DeleteAll();
        if (c.stored) prefs.SetInt(MutedUserDataSystem::Key, *c.stored);
        audio().isMuted(false);
        App().SetMute(false);
        Game().SetMute(false);
        BuildSystems();
        EXPECT_EQ(audio().isMuted(), c.muted);
        Frame();
        // A stored 1 mutes both sources in the first frame.
        EXPECT_EQ(App().mute(), c.muted);
        EXPECT_EQ(Game().mute(), c.muted);
        // Loading alone writes nothing back unless the flag was set by it.
        if (!c.muted) {
            // A stored 2 is still 2 here, not normalised to 0, and a missing key still gives the
            // default 99.
            EXPECT_EQ(prefs.GetInt(MutedUserDataSystem::Key, 99), c.stored.value_or(99));
        }
        audio().isMuted(!c.muted);
        Frame();
        EXPECT_EQ(prefs.GetInt(MutedUserDataSystem::Key, 99), c.afterToggle);
        // The pool sits on the shared context, not in the systems, so it is removed as well before
        // the next case builds its own.
        root->TearDown();
        root.reset();
        audio().RemoveAudioSourcePool();
    }
}

TEST_F(AudioFeatureTest, DefaultFeatureKeepsTheSettingInTheDeviceStore) {
    engine::PlayerPrefsStore::SetPath("");
    // Has to be stored before Initialize, which is when the setting is read.
    engine::PlayerPrefsStore::Instance().SetInt(MutedUserDataSystem::Key, 1);
    auto feature = std::make_shared<corvane::AudioFeature>(*contexts);
    feature->CommitChanges();
    feature->Initialize();
    EXPECT_TRUE(audio().isMuted());
    audio().isMuted(false);
    // Frame() needs `root`, which this test leaves null, so the feature is stepped directly.
    host().Step();
    feature->Execute();
    EXPECT_EQ(engine::PlayerPrefsStore::Instance().GetInt(MutedUserDataSystem::Key, 99), 0);
}

TEST_F(AudioFeatureTest, MusicPlaysRestartsWithANewClipAndStopsOnNoClip) {
    BuildSystems();
    audio().SetMusic(song.get(), &Game());
    Frame();
    ASSERT_TRUE(Game().isPlaying());
    EXPECT_EQ(Game().clip().get(), song.get());
    ASSERT_EQ(Recorder().played().size(), 1u);
    EXPECT_FALSE(Recorder().played()[0].oneShot);

    // Song lasts 30 s, so it is still playing when the clip is replaced: the new clip cuts off the
    // old one.
    Frame(5.0);
    audio().ReplaceMusic(other.get(), &Game());
    Frame();
    EXPECT_TRUE(Game().isPlaying());
    EXPECT_EQ(Game().clip().get(), other.get());
    // Two records, because this test does not call Played(), which would clear them.
    ASSERT_EQ(Recorder().played().size(), 2u);
    EXPECT_EQ(Recorder().played()[1].clipName, "OtherSong");

    audio().ReplaceMusic(nullptr, &Game());
    Frame();
    EXPECT_FALSE(Game().isPlaying());
    EXPECT_EQ(Recorder().PlayingVoiceCount(), 0u);
}

TEST_F(AudioFeatureTest, PooledSourceIsLentUntilItsSoundHasEndedThenReused) {
    BuildSystems();
    auto& pool = *audio().audioSourcePool().Value;
    engine::AudioSource* first = nullptr;
    AudioEntity* request = PooledAudioContextExtenstion::CreatePooledAudio(audio(), collect.get(), first);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, gameConfig.source);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(request->audio().AudioSource, first);
    Frame();
    ASSERT_EQ(Played(), (std::vector<std::string>{"Collect@other"}));
    EXPECT_EQ(Recorder().PlayingVoiceCount(), 1u);

    // Collect lasts half a second: the source stays lent and active while it plays.
    Frame(0.2);
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_EQ(pool.LentCount(), 1u);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(Recorder().PlayingVoiceCount(), 1u);

    // 0.2 s + 0.4 s = 0.6 s since the sound began, past the 0.5 s of Collect, so the source is
    // returned and switched off in this frame.
    Frame(0.4);
    EXPECT_EQ(pool.Count(), 1u);
    EXPECT_EQ(pool.LentCount(), 0u);
    EXPECT_FALSE(first->gameObject().activeSelf());
    for (AudioEntity* e : audio().GetEntities()) EXPECT_FALSE(e->hasPooledAudioSource());

    // The idle source is lent again; a second request at the same time gets a new copy.
    engine::AudioSource* again = nullptr;
    engine::AudioSource* extra = nullptr;
    PooledAudioContextExtenstion::CreatePooledAudio(audio(), click.get(), again);
    PooledAudioContextExtenstion::CreatePooledAudio(audio(), collect.get(), extra);
    EXPECT_EQ(again, first);
    EXPECT_NE(extra, first);
    Frame();
    // Both play because the clips differ; two requests for one clip in a frame would give one
    // sound.
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(AudioFeatureTest, PooledRequestNeedsThePool) {
    // The pool comes with BuildSystems, so a request made before it throws.
    EXPECT_THROW(PooledAudioContextExtenstion::CreatePooledAudio(audio(), click.get()), std::logic_error);
    BuildSystems();
    EXPECT_NE(PooledAudioContextExtenstion::CreatePooledAudio(audio(), click.get()), nullptr);
}

TEST_F(AudioFeatureTest, FeatureRunsItsSystemsInOrder) {
    corvane::AudioFeature feature(*contexts, prefs);
    feature.CommitChanges();
    std::vector<std::string> names;
    for (const auto* system : feature.ExecuteSystems()) names.emplace_back(system->SystemName());
    // The order matters: muting is applied before sounds play in the same frame, and the push to
    // the pool comes after PlayAudioSystem, so the source of a silenced request is back in that
    // frame.
    EXPECT_EQ(names, (std::vector<std::string>{"MutedUserDataSystem", "MuteAudioSystem", "MusicSystem",
                                               "PlayAudioSystem", "PushPooledAudioSourceToPoolSystem"}));
    std::vector<std::string> initialised;
    for (const auto* system : feature.InitializeSystems()) initialised.emplace_back(system->SystemName());
    EXPECT_EQ(initialised, (std::vector<std::string>{"MutedUserDataSystem", "PlayAudioSystem"}));
}
