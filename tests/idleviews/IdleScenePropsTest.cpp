// The small behaviours around the idle world: hiding the board's surroundings, the ambient sound's mute, the
// windmill's turn and the train's run.

#include "IdleViewsFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "events/audio/AudioEventSystems.hpp"
#include "idle/views/AmbientAudioView.hpp"
#include "idle/views/AutoRotateView.hpp"
#include "idle/views/DisableOnIdleView.hpp"
#include "idle/views/IdleTrainView.hpp"
#include "model/audio/AudioContext.hpp"

namespace corvane::idle_test {
namespace {

// Checks four small views by building each on an object of its own through Make, then advancing
// the fixture's frames and reading the object, audio source or transform the view drives.
class IdleScenePropsTest : public IdleViewsFixture {
protected:
    // The object is inactive while the component is added and `set` runs, so references and speeds
    // are in place by the time activation starts the behaviour. An empty `set` is skipped, since
    // calling an empty std::function throws.
    template <class T>
    T& Make(const char* name, const std::function<void(T&)>& set = {}) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        T& behaviour = object->AddComponent<T>();
        if (set) set(behaviour);
        object->SetActive(true);
        return behaviour;
    }
};

TEST_F(IdleScenePropsTest, TheBoardsSurroundingsHideWhileTheWorldIsOpen) {
    DisableOnIdleView& view = Make<DisableOnIdleView>("Surroundings");
    Run(1);
    Request(true);
    // Stops at the frame that raises the flag, so the check below sees the view with no extra
    // frame to catch up.
    for (int i = 0; i < 3 && !game().isIdleWorld(); ++i) Run(1);
    ASSERT_TRUE(game().isIdleWorld());
    // In the frame the flag was set.
    EXPECT_FALSE(view.gameObject().activeSelf());
    Request(false);
    Run(3);
    EXPECT_TRUE(view.gameObject().activeSelf());
}

TEST_F(IdleScenePropsTest, TheAmbientSoundFollowsTheMuteSetting) {
    // The fixture dispatches App and Game events but not audio ones, so this test owns that system
    // and runs it after each frame in `step`.
    AudioEventSystems audioEvents(*contexts);
    audioEvents.CommitChanges();
    audioEvents.Initialize();
    auto step = [&] {
        Run(1);
        audioEvents.Execute();
    };
    auto source = [](AmbientAudioView& v) { v._audioSource = &v.gameObject().AddComponent<engine::AudioSource>(); };
    AmbientAudioView& early = Make<AmbientAudioView>("Sea", source);
    EXPECT_FALSE(early._audioSource->mute());
    contexts->audio->isMuted(true);
    step();
    EXPECT_TRUE(early._audioSource->mute());
    // Made while muted, it starts muted.
    AmbientAudioView& late = Make<AmbientAudioView>("Sea 2", source);
    // No `step` comes between creation and this check, so the mute cannot have arrived through an
    // event dispatched here.
    EXPECT_TRUE(late._audioSource->mute());
    contexts->audio->isMuted(false);
    step();
    EXPECT_FALSE(early._audioSource->mute());
    EXPECT_FALSE(late._audioSource->mute());
}

TEST_F(IdleScenePropsTest, TheTrainRunsItsTrackAndStartsAgainAndTheWindmillTurns) {
    IdleTrainView& train = Make<IdleTrainView>("Train", [](IdleTrainView& t) {
        t.transform().SetLocalPosition({-10, 0, 5});
        t._speed = {2, 0, 0};
    });
    AutoRotateView& windmill = Make<AutoRotateView>("Windmill", [](AutoRotateView& r) { r._rotation = {0, 0, 45}; });
    RunSeconds(10);
    // From -10 at 2 units a second, 10 s gives 10. The windmill turns 45 * 10 = 450 degrees, read
    // back as 90.
    EXPECT_NEAR(train.transform().localPosition().x, 10.0f, 0.05f);
    EXPECT_NEAR(windmill.transform().localEulerAngles().z, 45.0f * 10 - 360.0f, 0.5f);
    RunSeconds(9.9f);
    EXPECT_NEAR(train.transform().localPosition().x, 29.8f, 0.1f);
    // 40 units in 20 s, then back at the start.
    RunSeconds(0.2f);
    // 20.1 s have now run: 0.1 s past the restart, at 2 units a second, is -10 + 0.2 = -9.8.
    EXPECT_NEAR(train.transform().localPosition().x, -9.8f, 0.1f);
    EXPECT_FLOAT_EQ(train.transform().localPosition().z, 5.0f);
}

}  // namespace
}  // namespace corvane::idle_test
