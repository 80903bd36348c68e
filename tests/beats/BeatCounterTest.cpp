#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/systems/Feature.hpp"
#include "engine/FrameHost.hpp"
#include "engine/StaticReset.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSettings.hpp"
#include "events/audio/AudioEventSystems.hpp"
#include "events/audio/IAnyBeatPatternListener.hpp"
#include "events/audio/IAnyDownBeatListener.hpp"
#include "events/audio/IAnyOffBeatListener.hpp"
#include "events/audio/IAnyOnBeatListener.hpp"
#include "events/audio/IAnyUpBeatListener.hpp"
#include "model/Contexts.hpp"
#include "model/audio/AudioCleanupSystems.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioEntity.hpp"
#include "ui/audio/BeatCounter.hpp"
#include "ui/audio/BeatCounterSystem.hpp"
#include "ui/audio/PatternCounter.hpp"
#include "ui/audio/PatternCounterSystem.hpp"

using namespace corvane;

namespace {

// Frames of 1/64 s: every beat time of these tests is a whole number of frames, exact in binary.
constexpr double kFrame = 1.0 / 64.0;

// Hears every beat flag and notes in which frame it came.
class BeatLog final : public IAnyOffBeatListener,
                      public IAnyOnBeatListener,
                      public IAnyUpBeatListener,
                      public IAnyDownBeatListener,
                      public IAnyBeatPatternListener {
public:
    void OnAnyOffBeat(AudioEntity&) override { off.push_back(frame); }
    void OnAnyOnBeat(AudioEntity&) override { on.push_back(frame); }
    void OnAnyUpBeat(AudioEntity&) override { up.push_back(frame); }
    void OnAnyDownBeat(AudioEntity&) override { down.push_back(frame); }
    void OnAnyBeatPattern(AudioEntity&) override { pattern.push_back(frame); }

    int frame = 0;
    std::vector<int> off, on, up, down, pattern;
};

// The two counter systems, the Audio event systems and the Audio cleanup, run once per stepped frame of the
// headless host, whose clock is the audio clock of the null audio backend.
class BeatCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        contexts = &Contexts::sharedInstance();
        clip = engine::AudioClip::Create("Song", 60.0f, 44100);

        AudioEntity* listener = contexts->audio->CreateEntity();
        listener->AddAnyOffBeatListener(&log);
        listener->AddAnyOnBeatListener(&log);
        listener->AddAnyUpBeatListener(&log);
        listener->AddAnyDownBeatListener(&log);
        listener->AddAnyBeatPatternListener(&log);

        root = std::make_shared<Feature>();
        root->Add(std::make_shared<BeatCounterSystem>(*contexts));
        root->Add(std::make_shared<PatternCounterSystem>(*contexts));
        root->Add(std::make_shared<AudioEventSystems>(*contexts));
        root->Add(std::make_shared<AudioCleanupSystems>(*contexts));
        root->CommitChanges();
        root->Initialize();
    }

    void TearDown() override {
        root->TearDown();
        root.reset();
        Contexts::ResetSharedInstance();
        engine::StaticReset::RunAll();
    }

    // Runs the systems at the current audio time, then moves the clock on by `seconds`.
    void Frame(double seconds = kFrame) {
        root->Execute();
        root->Cleanup();
        ++log.frame;
        engine::FrameHost::Instance().Step(seconds);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Starts the counter at the current audio time (frame log.frame) and puts it on an Audio entity.
    BeatCounter& Start(BeatCounter& counter) {
        counter.AudioClip = clip;
        counter.Initialize(*contexts);
        contexts->audio->CreateEntity()->AddBeatCounter(&counter);
        return counter;
    }
    PatternCounter& Start(PatternCounter& counter) {
        counter.AudioClip = clip;
        counter.Initialize(*contexts);
        contexts->audio->CreateEntity()->AddPatternCounter(&counter);
        return counter;
    }

    // Counts the beat flag entities alive now.
    int FlagEntities() {
        int count = 0;
        for (AudioEntity* e : contexts->audio->GetEntities())
            count +=
                (e->isOffBeat() || e->isOnBeat() || e->isUpBeat() || e->isDownBeat() || e->isBeatPattern()) ? 1 : 0;
        return count;
    }

    Contexts* contexts = nullptr;
    std::shared_ptr<engine::AudioClip> clip;
    BeatLog log;
    std::shared_ptr<Feature> root;
};

TEST_F(BeatCounterTest, QuarterAndEighthPatternFiresOnItsStepsAndRepeats) {
    PatternCounter pattern;
    pattern.BeatValues = {BeatValue::QuarterBeat, BeatValue::EighthBeat, BeatValue::EighthBeat};
    Start(pattern);
    Frames(129);  // 0 s to 2 s
    // 0, 0.5, 0.75, 1.0 s, then the pattern again from 1.0 s.
    EXPECT_EQ(log.pattern, (std::vector<int>{0, 32, 48, 64, 96, 112, 128}));
    EXPECT_TRUE(log.on.empty());
    EXPECT_EQ(FlagEntities(), 0);
}

TEST_F(BeatCounterTest, QuarterNoteAt120BpmFiresEveryHalfSecondFromItsStart) {
    Frames(10);  // the grid starts where Initialize is called, not at audio time 0
    BeatCounter counter;
    Start(counter);
    EXPECT_FLOAT_EQ(counter.samplePeriod(), 22050.0f);
    Frames(97);
    EXPECT_EQ(log.on, (std::vector<int>{10, 42, 74, 106}));
}

TEST_F(BeatCounterTest, AfterALongFrameACounterFiresOncePerFrameUntilItCatchesUp) {
    BeatCounter counter;
    Start(counter);
    Frame(2.0);  // fires at 0 s, then the clock jumps to 2 s
    Frame();     // 2 s: the beat of 0.5 s, once
    EXPECT_EQ(log.on, (std::vector<int>{0, 1}));
    Frames(40);  // the beats of 1.0, 1.5 and 2.0 s on the next three frames, then 2.5 s on time
    EXPECT_EQ(log.on, (std::vector<int>{0, 1, 2, 3, 4, 1 + 32}));
}

TEST_F(BeatCounterTest, OffsetShiftsEveryBeatOfTheGrid) {
    struct Case {
        const char* name;
        BeatValue offset;
        bool negative;
        int scalar;
        std::vector<int> frames;  // over 2 s
    };
    const Case cases[] = {
        // A sixteenth is a quarter of the quarter-note period (0.125 s of 0.5 s).
        {"sixteenth after", BeatValue::SixteenthBeat, false, 1, {8, 40, 72, 104}},
        // Counted back from the next grid point: three quarters of the period.
        {"sixteenth before", BeatValue::SixteenthBeat, true, 1, {24, 56, 88, 120}},
        // The scalar stretches both the period and the offset.
        {"scaled", BeatValue::SixteenthBeat, false, 2, {16, 80}},
        {"no offset", BeatValue::None, true, 1, {0, 32, 64, 96, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.on.clear();
        log.frame = 0;
        const double start = engine::AudioSettings::dspTime();
        BeatCounter counter;
        counter.BeatOffset = c.offset;
        counter.NegativeBeatOffset = c.negative;
        counter.BeatScalar = c.scalar;
        Start(counter);
        Frames(129);
        EXPECT_EQ(log.on, c.frames);
        for (AudioEntity* e : contexts->audio->GetEntities())
            if (e->hasBeatCounter()) e->Destroy();
        ASSERT_DOUBLE_EQ(engine::AudioSettings::dspTime() - start, 129 * kFrame);
    }
}

TEST_F(BeatCounterTest, CounterWithoutAPeriodFiresOnceAndNeverComputesNaN) {
    struct Case {
        const char* name;
        BeatValue value;
        float bpm;
        BeatValue offset;
        bool negative;
        int scalar;
    };
    const Case cases[] = {
        {"no note value", BeatValue::None, 120.0f, BeatValue::None, false, 1},
        {"tempo 0", BeatValue::QuarterBeat, 0.0f, BeatValue::None, false, 1},
        {"negative tempo", BeatValue::QuarterBeat, -60.0f, BeatValue::None, false, 1},
        // Infinity minus infinity would be NaN.
        {"tempo 0 with a negative offset", BeatValue::QuarterBeat, 0.0f, BeatValue::SixteenthBeat, true, 1},
        {"no note value with a negative offset", BeatValue::None, 120.0f, BeatValue::SixteenthBeat, true, 1},
        // Infinity times 0 would be NaN.
        {"no note value, scalar 0", BeatValue::None, 120.0f, BeatValue::None, false, 0},
        {"note value outside the table", static_cast<BeatValue>(11), 120.0f, BeatValue::None, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.on.clear();
        log.frame = 0;
        BeatCounter counter;
        counter.BeatValue = c.value;
        counter.Bpm = c.bpm;
        counter.BeatOffset = c.offset;
        counter.NegativeBeatOffset = c.negative;
        counter.BeatScalar = c.scalar;
        Start(counter);
        EXPECT_TRUE(std::isinf(counter.samplePeriod()));
        EXPECT_EQ(counter.sampleOffset(), 0.0f);
        Frames(3);
        Frame(600.0);
        Frames(3);
        EXPECT_EQ(log.on, (std::vector<int>{0}));
        EXPECT_FALSE(std::isnan(counter.nextBeatSample()));
        for (AudioEntity* e : contexts->audio->GetEntities())
            if (e->hasBeatCounter()) e->Destroy();
    }
}

TEST_F(BeatCounterTest, PatternStepWithoutLengthEndsThePatternAndAnEmptyPatternNeverFires) {
    PatternCounter stopping;
    stopping.BeatValues = {BeatValue::QuarterBeat, BeatValue::None, BeatValue::QuarterBeat};
    Start(stopping);
    PatternCounter empty;
    Start(empty);
    PatternCounter still;
    still.BeatValues = {BeatValue::QuarterBeat};
    still.Bpm = 0.0f;
    Start(still);
    Frames(129);
    Frame(600.0);
    Frames(2);
    // The first counter at 0 and 0.5 s, the one at tempo 0 once at 0 s.
    EXPECT_EQ(log.pattern, (std::vector<int>{0, 0, 32}));
    EXPECT_FALSE(std::isnan(stopping.samplePeriods()[1]));
}

TEST_F(BeatCounterTest, EachBeatTypeRaisesItsFlagAndTwoCountersInOneFrameMakeTwoEntities) {
    BeatCounter first, second, off, up, down;
    off.BeatType = BeatType::OffBeat;
    up.BeatType = BeatType::UpBeat;
    down.BeatType = BeatType::DownBeat;
    for (BeatCounter* counter : {&first, &second, &off, &up, &down}) Start(*counter);

    root->Execute();
    int onBeats = 0;
    for (AudioEntity* e : contexts->audio->GetEntities()) onBeats += e->isOnBeat() ? 1 : 0;
    EXPECT_EQ(onBeats, 2);
    EXPECT_EQ(FlagEntities(), 5);
    root->Cleanup();
    EXPECT_EQ(FlagEntities(), 0);

    EXPECT_EQ(log.on, (std::vector<int>{0, 0}));
    EXPECT_EQ(log.off, (std::vector<int>{0}));
    EXPECT_EQ(log.up, (std::vector<int>{0}));
    EXPECT_EQ(log.down, (std::vector<int>{0}));
    EXPECT_TRUE(log.pattern.empty());
}

TEST_F(BeatCounterTest, CounterWithoutAClipIsRefusedAtStart) {
    BeatCounter counter;
    EXPECT_THROW(counter.Initialize(*contexts), std::invalid_argument);
    PatternCounter pattern;
    pattern.BeatValues = {BeatValue::QuarterBeat};
    EXPECT_THROW(pattern.Initialize(*contexts), std::invalid_argument);
}

}  // namespace
