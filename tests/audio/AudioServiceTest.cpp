/*
 * Checks the audio start-up step without the audio feature: what it leaves on the Audio context
 * and in the service registry, what shutdown gives back, and what a failed asset or a second start
 * does. Loading may end on a later frame, so the host is stepped before the task is judged.
 */
#include "AudioFixture.hpp"
#include "ui/audio/AudioService.hpp"

using corvane::AudioStartup;
using corvane::CorvaneService;

TEST_F(AudioFixture, StartUpMakesBothSourcesAndShutdownReleasesThem) {
    async::Task<void> task = StartAudio();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_TRUE(audio().hasAppAudioSource());
    ASSERT_TRUE(audio().hasGameAudioSource());
    engine::AudioSource& app = App();
    engine::AudioSource& game = Game();
    EXPECT_NE(&app, &game);
    EXPECT_EQ(app.gameObject().name(), "AppAudioSource");
    EXPECT_EQ(game.gameObject().name(), "GameAudioSource");
    EXPECT_TRUE(app.gameObject().activeSelf());
    EXPECT_EQ(CorvaneService::Instance().Audio(), AudioStartup::Service());
    EXPECT_EQ(engine::Addressables::ReferenceCount("Audio/AppAudioSource"), 1);

    // Taken before shutdown, because `app` and `game` must not be used once their objects are
    // gone; these references turn false instead.
    engine::ObjectRef<engine::GameObject> appObject(&app.gameObject());
    engine::ObjectRef<engine::GameObject> gameObject(&game.gameObject());
    CorvaneService::Instance().Deinit();
    EXPECT_EQ(engine::Addressables::ReferenceCount("Audio/AppAudioSource"), 0);
    EXPECT_EQ(engine::Addressables::ReferenceCount("Audio/GameAudioSource"), 0);
    host().Step();
    EXPECT_FALSE(appObject);
    EXPECT_FALSE(gameObject);
    // A second shutdown has nothing left to release.
    AudioStartup::Service()->Deinit();
}

TEST_F(AudioFixture, FailedSourceFaultsTheStepAndSetsNothing) {
    // Only the game source is made to fail, yet the app source is not set either: the context gets
    // both or neither.
    engine::Addressables::SetFailure("Audio/GameAudioSource");
    async::Task<void> task = StartAudio();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(audio().hasAppAudioSource());
    EXPECT_FALSE(audio().hasGameAudioSource());
    EXPECT_EQ(CorvaneService::Instance().Audio(), nullptr);
}

TEST_F(AudioFixture, SourcesAreSetOncePerRun) {
    ASSERT_TRUE(StartAudio().IsCompletedSuccessfully());
    corvane::AudioService second;
    async::Task<void> again = second.Init(*contexts);
    // StartAudio drives the service of AudioStartup, so this separate one gets its own loop of up
    // to five frames.
    for (int frame = 0; frame < 5 && !again.IsCompleted(); ++frame) host().Step();
    ASSERT_TRUE(again.IsCompleted());
    // The sources of the first run are still on the context, so the second start faults.
    EXPECT_FALSE(again.IsCompletedSuccessfully());
}
