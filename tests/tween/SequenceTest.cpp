/*
 * Checks how sequences lay tweens, pauses and callbacks on one timeline and play, loop, scrub and
 * end them. A sequence is built first and then driven by Frames, where one frame is 0.1 seconds,
 * so the expected values follow from counting frames. Tweens placed in a sequence are driven by it
 * and cannot be controlled or added elsewhere.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.hpp"

using tween::Ease;
using tween::LoopType;
using tween::Sequence;
using tween::Tween;
using tween::Tweens;

namespace {

// The tween reads and writes through this object's address, so the object must stay in place while
// the tween lives. The linear ease makes the expected values simple fractions.
struct Value {
    float value = 0;
    Tween To(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

}  // namespace

TEST_F(TweenTest, ConsecutiveTweensOfOnePropertyChain) {
    // Scale up, then back: the second tween starts from where the first ended.
    Value v;
    v.value = 1;
    Sequence s = Tweens::NewSequence();
    s.Append(v.To(1.2f, 0.3f)).Append(v.To(1, 0.3f));
    EXPECT_NEAR(s.Duration(), 0.6f, 1e-5);
    Frames(3);
    EXPECT_NEAR(v.value, 1.2f, 1e-4);
    Frames(1);
    // Four frames are 0.1 into the second tween, a third of its way from 1.2 back to 1.
    EXPECT_NEAR(v.value, 1.2f - 0.2f / 3, 1e-4);
    Frames(2);
    EXPECT_NEAR(v.value, 1, 1e-4);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, TimelineOfAppendJoinInsertIntervalAndCallbacks) {
    Value a, b, c;
    std::vector<std::string> log;
    Sequence s = Tweens::NewSequence();
    // Join starts with the tween appended last, not after it. AppendCallback takes the end at that
    // moment, 0.6. The Insert calls use absolute times inside that length, so the total stays 0.6.
    s.AppendInterval(0.2f)
        .Append(a.To(1, 0.4f))  // 0.2 .. 0.6
        .Join(b.To(1, 0.2f))    // 0.2 .. 0.4
        .AppendCallback([&] { log.push_back("at 0.6"); })
        .Insert(0.1f, c.To(1, 0.2f))  // 0.1 .. 0.3
        .InsertCallback(0, [&] { log.push_back("at 0"); })
        .InsertCallback(0.35f, [&] { log.push_back("at 0.35"); });
    s.OnComplete([&] { log.push_back("complete"); });
    EXPECT_NEAR(s.Duration(), 0.6f, 1e-5);
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"at 0"});
    EXPECT_EQ(a.value, 0.0f);
    Frames(2);  // 0.3
    // At 0.3, a has run 0.1 of 0.4 and b 0.1 of 0.2, while c has just ended.
    EXPECT_NEAR(a.value, 0.25f, 1e-4);
    EXPECT_NEAR(b.value, 0.5f, 1e-4);
    EXPECT_NEAR(c.value, 1, 1e-4);
    Frames(3);  // 0.6
    // Callbacks fire by their time, not in the order they were added, and OnComplete comes after
    // the one at the very end.
    EXPECT_EQ(log, (std::vector<std::string>{"at 0", "at 0.35", "at 0.6", "complete"}));
    EXPECT_EQ(a.value, 1.0f);
}

TEST_F(TweenTest, EndlessRestartSequenceReplaysFromItsStart) {
    // Wait, scale up, scale back, repeat (the star pulse): every loop starts from the start values again.
    Value v;
    v.value = 1;
    int marks = 0;
    Sequence s = Tweens::NewSequence();
    // One loop lasts 0.6: a wait, 1 up to 2, then 2 down to 1.5.
    s.AppendInterval(0.2f).Append(v.To(2, 0.2f)).Append(v.To(1.5f, 0.2f)).AppendCallback([&] { ++marks; });
    s.SetLoops(-1, LoopType::Restart);
    Frames(5);
    // At 0.5 the second scaling is half way from 2 to 1.5.
    EXPECT_NEAR(v.value, 1.75f, 1e-4);
    Frames(1);  // the end of the first loop is the start of the second
    // The value is back at 1 although the loop ended on 1.5, and the callback at that end still
    // ran once.
    EXPECT_NEAR(v.value, 1, 1e-4);
    EXPECT_EQ(marks, 1);
    Frames(3);  // 0.3 into the second loop
    EXPECT_NEAR(v.value, 1.5f, 1e-4);
    EXPECT_EQ(s.CompletedLoops(), 1);
    Frames(1);  // 0.4: the first tween reached its end again
    EXPECT_NEAR(v.value, 2, 1e-4);
    Frames(2);
    EXPECT_EQ(marks, 2);
    EXPECT_TRUE(s.IsActive());
}

TEST_F(TweenTest, YoyoSequencePlaysBack) {
    Value v;
    Sequence s = Tweens::NewSequence();
    s.Append(v.To(1, 0.5f)).SetLoops(2, LoopType::Yoyo);
    Frames(8);
    // At 0.8 the second loop has run 0.3 of its 0.5 backwards: 1 - 0.6 = 0.4.
    EXPECT_NEAR(v.value, 0.4f, 1e-4);
    Frames(2);
    EXPECT_NEAR(v.value, 0, 1e-4);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceCompleteKillAndGoto) {
    Value a, b;
    std::vector<std::string> log;
    // Puts values and log back to their start, so each part below begins with the same two-second
    // sequence.
    auto build = [&] {
        a.value = b.value = 0;
        log.clear();
        Sequence s = Tweens::NewSequence();
        s.Append(a.To(1, 1)).AppendCallback([&] { log.push_back("mid"); }).Append(b.To(1, 1));
        s.OnComplete([&] { log.push_back("complete"); });
        return s;
    };
    Sequence s = build();
    Frames(2);
    // Jumps from 0.2 to the end: both tweens take their end values, and the callback that was
    // skipped over still runs before OnComplete.
    s.Complete();
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "complete"}));

    s = build();
    Frames(2);
    // Kill stops where it is: a stays at 0.2, and 30 more frames, longer than the whole sequence,
    // bring neither movement nor callbacks.
    s.Kill();
    Frames(30);
    EXPECT_NEAR(a.value, 0.2f, 1e-4);
    EXPECT_EQ(b.value, 0.0f);
    EXPECT_TRUE(log.empty());

    // A paused sequence scrubbed by hand (a swipe): forward and back.
    s = build();
    s.Pause();
    s.Goto(1.5f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_NEAR(b.value, 0.5f, 1e-4);
    // Going back from 1.5 to 0.5 returns b to its start and a to half way. The callback at 1.0 is
    // crossed a second time but logged just once, on the way forward.
    s.Goto(0.5f);
    EXPECT_NEAR(a.value, 0.5f, 1e-4);
    EXPECT_EQ(b.value, 0.0f);
    Frames(3);
    EXPECT_NEAR(a.value, 0.5f, 1e-4);
    EXPECT_EQ(log, std::vector<std::string>{"mid"});
}

TEST_F(TweenTest, EaseOfAWholeSequence) {
    Value v;
    Sequence s = Tweens::NewSequence();
    s.Append(v.To(1, 1));
    s.SetEase(Ease::InQuad);
    // The sequence's ease bends its time as a whole: half way, InQuad gives 0.25, and the linear
    // tween inside shows that value.
    Frames(5);
    EXPECT_NEAR(v.value, 0.25f, 1e-4);
}

TEST_F(TweenTest, NestedSequencesAndNestedHandles) {
    Value a, b;
    Sequence inner = Tweens::NewSequence();
    Tween ta = a.To(1, 0.2f);
    // The trailing pause belongs to the inner sequence, so b starts at 0.3 and is half way at 0.4.
    inner.Append(ta).AppendInterval(0.1f);
    Sequence outer = Tweens::NewSequence();
    outer.Append(inner).Append(b.To(1, 0.2f));
    EXPECT_NEAR(outer.Duration(), 0.5f, 1e-5);
    EXPECT_TRUE(ta.IsNested());
    ta.Kill();  // the sequence drives it: ignored
    EXPECT_TRUE(ta.IsActive());
    Frames(4);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_NEAR(b.value, 0.5f, 1e-4);
    Frames(1);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(ta.IsActive());
    // The nested tween and the inner sequence end with the outer one and leave nothing active
    // behind.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceMisuseThrows) {
    Value v;
    Sequence s = Tweens::NewSequence();
    Tween t = v.To(1, 1);
    s.Append(t);
    Sequence other = Tweens::NewSequence();
    EXPECT_THROW(other.Append(t), std::logic_error);  // already in a sequence
    Tween running = v.To(2, 1);
    // This frame starts both the free tween and s, which is what makes the next two calls fail.
    Frames(1);
    EXPECT_THROW(other.Append(running), std::logic_error);  // already started
    EXPECT_THROW(s.Append(v.To(3, 1)), std::logic_error);   // the sequence started
    // A sequence cannot contain itself, and an empty handle has no tween to add.
    EXPECT_THROW(other.Append(other), std::logic_error);
    EXPECT_THROW(other.Append(Tween()), std::logic_error);
}

TEST_F(TweenTest, PrependMovesEverythingLater) {
    Value a, b;
    std::vector<std::string> log;
    Sequence s = Tweens::NewSequence();
    // Prepending shifts what is already there: b moves a to 0.2, and the interval then moves b to
    // 0.1 and a to 0.3. The callback joined to a moves along with it, so it has not run at 0.2 and
    // has at 0.4.
    s.Append(a.To(1, 0.2f)).JoinCallback([&] { log.push_back("with a"); }).Prepend(b.To(1, 0.2f)).PrependInterval(0.1f);
    EXPECT_NEAR(s.Duration(), 0.5f, 1e-5);
    Frames(2);  // 0.2: b half way, a not started
    EXPECT_NEAR(b.value, 0.5f, 1e-4);
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_TRUE(log.empty());
    Frames(2);  // 0.4
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_NEAR(a.value, 0.5f, 1e-4);
    EXPECT_EQ(log, std::vector<std::string>{"with a"});
}
