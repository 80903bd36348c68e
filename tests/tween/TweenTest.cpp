/*
 * Checks the general behaviour of tweens: timing, easing, loops, callbacks, handles, errors and
 * lifetime. Most tests animate a Value, whose setter counts its writes, so that a tween that has
 * stopped can be told from one that keeps writing the same number. Frames advances the clock in
 * steps of 0.1 s, and expected values follow from the number of steps. The fixture resets the
 * tween manager around each test, so counts of active tweens and captured log lines belong to that
 * test alone.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "tween/TransformTweens.hpp"

using tween::Ease;
using tween::LoopType;
using tween::Tween;
using tween::Tweens;

namespace {

// A float property with a getter/setter pair that counts its writes.
struct Value {
    float value = 0;
    int writes = 0;
    // The getter and setter hold this object's address, so a Value must stay alive and in place
    // for as long as its tween can run.
    Tween To(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v, ++writes; }, end, duration);
    }
};

}  // namespace

// The start value 2 comes from the getter. OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75 of the
// way, so the value is 3.5. The end is compared exactly, because the last write must be the end
// value itself without rounding left over.
TEST_F(TweenTest, FloatTweenUsesTheDefaultEaseAndEndsExactly) {
    Value v;
    v.value = 2;
    Tween t = v.To(4, 1);
    Frames(5);
    EXPECT_NEAR(v.value, 2 + 2 * 0.75f, 1e-4);  // OutQuad at half time
    Frames(5);
    EXPECT_EQ(v.value, 4.0f);
    EXPECT_FALSE(t.IsActive());  // auto-killed
    int writes = v.writes;
    Frames(3);
    EXPECT_EQ(v.writes, writes);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Value v;
    Tween t = v.To(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(4);
    EXPECT_EQ(v.writes, 0);
    v.value = 6;  // changed during the delay
    Frames(1);    // the delay ends: start value 6
    EXPECT_EQ(v.value, 6.0f);
    // Five frames after the delay the tween is halfway from 6 to 10, so the value is 8. Had the
    // start been read at creation, it would be halfway from 0 and give 5.
    Frames(5);
    EXPECT_NEAR(v.value, 8, 1e-4);
    // Elapsed leaves the delay out: a whole second has passed, but only half of it counts.
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-4);
}

TEST_F(TweenTest, CallbacksRunInOrderAndOnce) {
    Value v;
    std::vector<std::string> log;
    v.To(1, 0.3f)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    // The tween lasts three frames, which gives the three updates. In the last one the step
    // callback comes before the update, then complete and kill. The two spare frames would show a
    // callback that runs again after the end.
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "step", "update", "complete", "kill"}));
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
    Value restart, yoyo, endless;
    int steps = 0;
    restart.To(1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    yoyo.To(1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tween forever = endless.To(1, 1).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // At 1.3 s both are 0.3 into their second loop. Restart counts up from 0 again and is at 0.3,
    // while Yoyo runs back from 1 and is at 0.7.
    Frames(13);
    EXPECT_NEAR(restart.value, 0.3f, 1e-4);
    EXPECT_NEAR(yoyo.value, 0.7f, 1e-4);
    Frames(7);
    EXPECT_EQ(restart.value, 1.0f);
    // The second Yoyo loop runs backwards, so this tween finishes at its start value and not at
    // its end value.
    EXPECT_EQ(yoyo.value, 0.0f);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_EQ(steps, 2);
    // An endless tween has no total length and reports -1.
    EXPECT_EQ(forever.Duration(), -1.0f);
    // Completing an endless tween ends it at the end of the current loop.
    Frames(3);
    forever.Complete();
    EXPECT_EQ(endless.value, 1.0f);
    EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, KillCompleteAndGotoWhilePaused) {
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to plain function pointers;
        // they get the tween as an argument.
        void (*act)(Tween&);
        float value;
        int completions;
        int kills;
        // Only the paused tween is still active afterwards. Completing also kills, because
        // auto-kill is on by default, and a silent completion still runs the kill callback.
        bool active;
    } cases[] = {
        {"kill", [](Tween& t) { t.Kill(); }, 0.5f, 0, 1, false},
        {"kill completing", [](Tween& t) { t.Kill(true); }, 1.0f, 1, 1, false},
        {"complete", [](Tween& t) { t.Complete(); }, 1.0f, 1, 1, false},
        {"complete silently", [](Tween& t) { t.Complete(false); }, 1.0f, 0, 1, false},
        {"pause", [](Tween& t) { t.Pause(); }, 0.5f, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so the manager is emptied here before each case.
        tween::TweenManager::Instance().Reset();
        Value v;
        int completions = 0, kills = 0;
        Tween t = v.To(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
        Frames(5);
        c.act(t);
        // The action comes at 0.5 s, and these frames would carry the value on to 0.8 if the tween
        // were still running.
        Frames(3);
        EXPECT_NEAR(v.value, c.value, 1e-4);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(kills, c.kills);
        EXPECT_EQ(t.IsActive(), c.active);
    }
}

TEST_F(TweenTest, CreatedPausedThenGotoAndPlay) {
    Value v;
    bool completed = false;
    Tween t = v.To(10, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    t.Pause();
    Frames(4);
    // Pausing before the first frame means that not even the start value is written.
    EXPECT_EQ(v.writes, 0);
    // Goto writes at once, without waiting for a frame, and leaves the tween paused.
    t.Goto(0.3f);
    EXPECT_NEAR(v.value, 3, 1e-4);
    Frames(2);
    EXPECT_NEAR(v.value, 3, 1e-4);  // still paused
    t.Goto(0.1f);                   // backwards too
    EXPECT_NEAR(v.value, 1, 1e-4);
    t.Play();
    // Play goes on from the 0.1 s set by the last Goto, so nine frames reach the full second.
    Frames(9);
    EXPECT_EQ(v.value, 10.0f);
    EXPECT_TRUE(completed);
}

// A delayed call follows scaled time unless the last argument is true. With the time scale at 0,
// six frames bring the unscaled call past its 0.5 s while the scaled one stands still. Once the
// scale is 1 again the scaled call runs, and the unscaled one must not run a second time.
TEST_F(TweenTest, DelayedCallsOnScaledAndUnscaledTime) {
    int scaled = 0, unscaled = 0, cancelled = 0;
    Tweens::DelayedCall(0.5f, [&] { ++scaled; });
    Tweens::DelayedCall(
        0.5f, [&] { ++unscaled; }, true);
    Tween cancel = Tweens::DelayedCall(0.2f, [&] { ++cancelled; });
    cancel.Kill();
    engine::Time::SetTimeScale(0);
    Frames(6);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    engine::Time::SetTimeScale(1);
    Frames(6);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOthersRunOn) {
    Value a, b;
    int calls = 0;
    a.To(1, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
        ++calls;
        throw std::runtime_error("update failed");
    });
    b.To(1, 0.5f).SetEase(Ease::Linear);
    Tweens::DelayedCall(0.1f, [] { throw std::runtime_error("call failed"); });
    Frames(5);
    EXPECT_EQ(a.value, 1.0f);  // the throwing tween went on too
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(calls, 5);
    auto errors = engine::Console::Captured(engine::LogChannel::Exception);
    // Five updates and one delayed call throw, which makes six lines. The assertion stops the test
    // on a wrong count, since front and back need a list that is not empty.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_NE(errors.back().find("update failed"), std::string::npos);
    // Both kinds of error arise in the first frame, so the check uses the word that their messages
    // share and does not depend on which came first.
    EXPECT_NE(errors.front().find("failed"), std::string::npos);
}

// Unlike an exception from a callback, one from the setter ends the tween. It would otherwise last
// a full second, so an active count of 0 after 0.4 s shows that it was dropped. The single log
// line shows that the setter was not tried again, and the kill callback still runs.
TEST_F(TweenTest, ThrowingSetterEndsOnlyItsTween) {
    Value ok;
    int killed = 0;
    Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("bad target"); }, 1, 1).OnKill([&] {
        ++killed;
    });
    ok.To(1, 0.3f);
    Frames(4);
    EXPECT_EQ(ok.value, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(engine::Console::Captured(engine::LogChannel::Exception).size(), 1u);
}

TEST_F(TweenTest, LinkedTweenDiesWithItsOwner) {
    auto* owner = engine::GameObject::Create("owner");
    Value v;
    int kills = 0, completions = 0;
    Tween t = v.To(1, 1).SetLink(owner).OnKill([&] { ++kills; }).OnComplete([&] { ++completions; });
    Frames(2);
    engine::Object::Destroy(owner);
    Frames(1);  // destroyed at the end of this frame
    // Counted only after the frame that destroys the owner, because the tween may still write
    // during that frame.
    int writes = v.writes;
    Frames(3);
    EXPECT_EQ(v.writes, writes);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completions, 0);
}

// There is no SetLink here: a tween made by a transform shortcut is bound to its transform by
// itself.
TEST_F(TweenTest, TransformTweenStopsWhenItsTransformIsFreed) {
    auto* object = engine::GameObject::Create("sign");
    Tween t = tween::DOScale(object->transform(), 2, 1);
    Frames(2);
    engine::Object::Destroy(object);
    Frames(4);  // the object is freed; the sanitizer would catch a write through the tween
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillByTargetAndKillAll) {
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    tween::DOScale(a->transform(), 2, 1);
    tween::DOLocalMoveX(a->transform(), 5, 1);
    tween::DOScale(b->transform(), 3, 1);
    Frames(1);
    // The transform's address is the key, so both tweens on a are found and b's is left alone.
    // With true they jump to their end values before they go, and the return value is the number
    // killed.
    EXPECT_EQ(Tweens::Kill(&a->transform(), true), 2);
    EXPECT_EQ(a->transform().localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(a->transform().localPosition().x, 5.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::KillAll(), 1);
    // KillAll without an argument leaves the value where it was, short of the target.
    EXPECT_LT(b->transform().localScale().x, 3.0f);
}

// Tween objects are pooled, so an old handle may refer to storage that now holds a different
// tween. The handle has to notice this and do nothing.
TEST_F(TweenTest, HandlesOfEndedTweensDoNotReachTheirReplacement) {
    Value first, second;
    Tween old = first.To(1, 0.1f);
    Frames(2);
    EXPECT_FALSE(old.IsActive());
    std::size_t pooled = tween::TweenManager::Instance().PooledCount();
    Tween fresh = second.To(1, 1);
    EXPECT_EQ(tween::TweenManager::Instance().PooledCount(), pooled);  // reused, not grown
    old.Kill();
    old.Complete();
    EXPECT_TRUE(fresh.IsActive());
    // A Complete that reached the new tween would have written its end value here.
    EXPECT_EQ(second.writes, 0);
    EXPECT_FALSE(Tween().IsActive());
    Tween().Kill();  // a default handle is harmless
}

TEST_F(TweenTest, CallbacksMayKillCreateAndEndThemselves) {
    Value a, b, c;
    Tween tb = b.To(1, 1);
    // Declared before the assignment so that the callback can capture it by reference; it is
    // filled in by the time the first frame runs the callback.
    Tween self;
    self = a.To(1, 1).OnUpdate([&] {
        tb.Kill();
        c.To(1, 0.2f).SetEase(Ease::Linear);
        // This also keeps the callback to a single run; a second one would create another tween on
        // c.
        self.Kill();
    });
    Frames(1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(tb.IsActive());
    EXPECT_EQ(c.writes, 0);  // created during the update: starts at the next one
    Frames(2);
    EXPECT_EQ(c.value, 1.0f);
}

TEST_F(TweenTest, ValueKinds) {
    engine::Vector2 anchored{1, 2};
    engine::Color color{0.2f, 0.4f, 0.6f, 1};
    // Starts outside the range 3 to 5, so a missing write would show.
    float virtualValue = -1;
    auto get2 = [&] { return anchored; };
    auto set2 = [&](engine::Vector2 v) { anchored = v; };
    Tweens::ToAxis(get2, set2, 1, 10, 0.5f).SetEase(Ease::Linear);
    Tweens::ToAlpha([&] { return color; }, [&](engine::Color c) { color = c; }, 0, 0.5f);
    Tweens::Virtual(3, 5, 0.5f, [&](float v) { virtualValue = v; }).SetEase(Ease::Linear);
    Value relative;
    relative.value = 4;
    // A relative end value is added to the start: 4 + 2 = 6.
    relative.To(2, 0.5f).SetRelative();
    // A Vector2 has only axes 0 and 1. The wrong index is reported when the tween is created, not
    // later during a frame.
    EXPECT_THROW(Tweens::ToAxis(get2, set2, 2, 1, 1), std::invalid_argument);
    Frames(5);
    EXPECT_EQ(anchored, engine::Vector2(1, 10));
    EXPECT_EQ(color, engine::Color(0.2f, 0.4f, 0.6f, 0));
    EXPECT_EQ(virtualValue, 5.0f);
    EXPECT_EQ(relative.value, 6.0f);
}

TEST_F(TweenTest, CurveAndCustomEase) {
    Value byCurve, byFunction;
    // The curve peaks in the middle and returns to 0. The value is 2 * 1 = 2 at half time and 0 at
    // the end, so a curve decides the final value even where that is not the tween's end value.
    engine::AnimationCurve jump{engine::Keyframe(0, 0), engine::Keyframe(0.5f, 1), engine::Keyframe(1, 0)};
    byCurve.To(2, 1).SetEase(jump);
    float seenDuration = 0;
    // A custom ease gets the time and the duration and returns the fraction of the way. This one
    // holds the start value until the time is up, then jumps.
    byFunction.To(1, 1).SetEase([&](float time, float duration, float, float) {
        seenDuration = duration;
        return time < duration ? 0.0f : 1.0f;
    });
    Frames(5);
    EXPECT_NEAR(byCurve.value, 2, 1e-4);
    EXPECT_EQ(byFunction.value, 0.0f);
    EXPECT_EQ(seenDuration, 1.0f);
    Frames(5);
    EXPECT_NEAR(byCurve.value, 0, 1e-4);
    EXPECT_EQ(byFunction.value, 1.0f);
}

TEST_F(TweenTest, DrivenByTheFrameHostAfterTheSystems) {
    // The host's tween phase runs after behaviours' Update; a tween created there advances the same frame.
    struct Starter : engine::Behaviour {
        Value* v = nullptr;
        bool done = false;
        void Update() override {
            if (!done) v->To(1, 0.2f).SetEase(Ease::Linear);
            done = true;
        }
    };
    Value v;
    auto* object = engine::GameObject::Create("starter");
    // The pointer must be set before the first frame, because Update uses it without a check.
    object->AddComponent<Starter>().v = &v;
    Frame(0.1);
    // One frame of 0.1 s is half of the 0.2 s tween, so it advanced in the frame that created it.
    // A tween created inside a tween callback waits for the next update instead.
    EXPECT_NEAR(v.value, 0.5f, 1e-4);
    EXPECT_EQ(engine::FrameHost::Instance().phase(), engine::FrameHost::Phase::Idle);
}

TEST_F(TweenTest, KeptTweenCanBeRestartedAfterCompleting) {
    Value v;
    int completions = 0;
    // Without auto-kill the tween outlives its completion and stays usable until it is killed
    // explicitly.
    Tween t = v.To(1, 0.2f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completions; });
    Frames(3);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    t.Play();  // a complete tween does not play on by itself
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    // Restart puts the start value back at once, before any frame runs.
    EXPECT_EQ(v.value, 0.0f);
    Frames(1);
    EXPECT_NEAR(v.value, 0.5f, 1e-4);
    Frames(1);
    EXPECT_EQ(completions, 2);
    t.Rewind();
    // After Rewind the value stays at the start through further frames, so Rewind also stops the
    // tween.
    Frames(2);
    EXPECT_EQ(v.value, 0.0f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}
