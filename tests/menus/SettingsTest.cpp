// The settings screen of the shipped game, opened from the main menu by pointer input.

#include "menus/MenusFixture.hpp"

#include <cstdint>

#include "engine/Screen.hpp"
#include "engine/input/KeyInput.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "model/app/AppContext.hpp"
#include "model/audio/AudioContext.hpp"
#include "sdk/bridge/RuntimeBridge.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/UiSwitch.hpp"

namespace corvane::menus_test {
namespace {

// Collects the arguments of the recorded vibrate calls in the order the bridge lists them. A call
// that does not have exactly one argument is skipped, and a single argument that is not a 64-bit
// integer makes std::get throw. The records pile up until ClearRecords, so a test that counts
// vibrations has to clear them before the step it measures.
std::vector<std::int64_t> Vibrations() {
    std::vector<std::int64_t> durations;
    for (const sdk::BridgeCall& call :
         sdk::RuntimeBridge::CallsOf("com.tavrine.stavoplugins.TapticFeedback", "vibrate"))
        if (call.arguments.size() == 1) durations.push_back(std::get<std::int64_t>(call.arguments[0]));
    return durations;
}

// Needs the settings screen to be open: unlike Button in the fixture, it dereferences the view and
// the widget without a null check.
UiSwitch& Switch(const WidgetRef<UiSwitch>& reference) { return *reference.Get(MenusTest::Settings()->gameObject()); }
// Returns the knob's position as a copy, so a value kept from one frame can be compared with the
// switch's end positions while the knob moves on.
engine::Vector2 Knob(const WidgetRef<UiSwitch>& reference) {
    UiSwitch& s = Switch(reference);
    return MenusTest::Rect(s.Knob.Get(s.gameObject())->gameObject()).anchoredPosition();
}

// The stored flag is the reverse of what is tracked: switching sound off writes Muted as 1 and
// logs "off", switching it on again writes 0 and logs "on". Each Tap steps one frame itself, so
// the flag and the store are checked with no further wait.
TEST_F(MenusTest, SoundPressedTwiceTracksOffThenOnAndLeavesTheStoredFlagAsItWas) {
    Boot();
    OpenSettings();
    UiButtonBase* sound = Button(Settings(), Settings()->SoundButton);
    auto& store = engine::PlayerPrefsStore::Instance();
    Tap(sound->gameObject());
    EXPECT_TRUE(Contexts::sharedInstance().audio->isMuted());
    // The fallback of -1 differs from both stored values, so a missing key cannot pass for a 0 or
    // a 1. That matters most after the second press, where 0 has to be a value really written.
    EXPECT_EQ(store.GetInt("Corvane.Audio.Muted", -1), 1);
    Tap(sound->gameObject());
    EXPECT_FALSE(Contexts::sharedInstance().audio->isMuted());
    EXPECT_EQ(store.GetInt("Corvane.Audio.Muted", -1), 0);
    const auto lines = LogLines("TrackButtonClicked Button: sound");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Value: off"), std::string::npos);
    EXPECT_NE(lines[1].find("Value: on"), std::string::npos);
}

TEST_F(MenusTest, TurningVibrationOnConfirmsWithOneSuccessVibrationAndOffWithNone) {
    Boot();
    OpenSettings();
    ASSERT_TRUE(Contexts::sharedInstance().app->isVibrationEnabled()) << "on by the shipped configuration";
    UiButtonBase* vibration = Button(Settings(), Settings()->VibrationButton);
    // Vibrations recorded while the game booted and the screen opened must not count, so the
    // records are dropped just before the first tap.
    sdk::RuntimeBridge::ClearRecords();
    Tap(vibration->gameObject());
    // Half a second of frames passes before the records are read, so a vibration that came some
    // frames after the tap would be caught as well.
    Wait(0.5);
    EXPECT_FALSE(Contexts::sharedInstance().app->isVibrationEnabled());
    EXPECT_TRUE(Vibrations().empty());
    EXPECT_EQ(engine::PlayerPrefsStore::Instance().GetInt("Corvane.Vibration.Enabled", -1), 0);

    Tap(vibration->gameObject());
    Wait(0.5);
    EXPECT_TRUE(Contexts::sharedInstance().app->isVibrationEnabled());
    // The records were not cleared between the two taps, so this one entry covers both: nothing
    // from switching off, a single call with 20 from switching on.
    EXPECT_EQ(Vibrations(), std::vector<std::int64_t>{20});
    const auto lines = LogLines("TrackButtonClicked Button: vibration");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Value: off"), std::string::npos);
    EXPECT_NE(lines[1].find("Value: on"), std::string::npos);
}

// Sound is muted before the screen opens, so its switch has to come up off while vibration comes
// up on. This separates the initial placement, which must be exact in the opening frame, from a
// later change, which must be seen sliding.
TEST_F(MenusTest, TheSwitchesTakeTheFlagsAtOnceWhenOpenedAndSlideOnTheirEvents) {
    Boot();
    Contexts::sharedInstance().audio->isMuted(true);
    // The screen is opened by hand here because OpenSettings also steps until the buttons listen,
    // and the opening frame would be gone by then.
    Tap(Button(Menu(), Menu()->SettingsButton)->gameObject());
    StepUntil([] { return Settings() != nullptr; }, 60);
    ASSERT_NE(Settings(), nullptr);
    // The frame the screen opens in: both switches already show the flags.
    EXPECT_FALSE(Switch(Settings()->SoundSwitch).IsToggled());
    EXPECT_EQ(Knob(Settings()->SoundSwitch), Switch(Settings()->SoundSwitch).ToggleOffPosition);
    EXPECT_TRUE(Switch(Settings()->VibrationSwitch).IsToggled());
    EXPECT_EQ(Knob(Settings()->VibrationSwitch), Switch(Settings()->VibrationSwitch).ToggleOnPosition);

    // A change of the flag from anywhere slides the switch over.
    Contexts::sharedInstance().audio->isMuted(false);
    // One frame is enough for the change to reach the switch: IsToggled has already flipped, while
    // the knob is still strictly between its off and on positions.
    engine::FrameHost::Instance().Step();
    EXPECT_TRUE(Switch(Settings()->SoundSwitch).IsToggled());
    const engine::Vector2 moving = Knob(Settings()->SoundSwitch);
    EXPECT_GT(moving.x, Switch(Settings()->SoundSwitch).ToggleOffPosition.x);
    EXPECT_LT(moving.x, Switch(Settings()->SoundSwitch).ToggleOnPosition.x);
    Wait(0.5);
    EXPECT_EQ(Knob(Settings()->SoundSwitch), Switch(Settings()->SoundSwitch).ToggleOnPosition);
}

// Measures the stagger in frames. With steps of 0.005 s, the 0.03 s between two rows are 0.03 /
// 0.005 = 6 frames, and a tolerance of 1 accepts 5 to 7. The order is checked too, since a row
// starting before its predecessor gives a negative difference.
TEST_F(MenusTest, TheRowsSlideInFromTheRightOneAfterTheOther) {
    Boot();
    // Small frames, to see the 0.03 s between two rows.
    engine::FrameHost::Instance().SetStepSeconds(0.005);
    Tap(Button(Menu(), Menu()->SettingsButton)->gameObject());
    StepUntil([] { return Settings() != nullptr; }, 60);
    ASSERT_NE(Settings(), nullptr);
    engine::RectTransform& content = *Settings()->SectionContent.Get(Settings()->gameObject());
    const int rows = content.childCount();
    ASSERT_EQ(rows, 5) << "sound, vibration, privacy, rating, version";
    // For each row, the frame in which it first leaves the right edge.
    std::vector<int> started(static_cast<std::size_t>(rows), -1);
    // Watches 200 frames of 0.005 s, one second in all. The rows are read before each step, so
    // frame 0 is the state in which the screen was found.
    for (int frame = 0; frame < 200; ++frame) {
        for (int i = 0; i < rows; ++i) {
            auto& row = static_cast<engine::RectTransform&>(*content.GetChild(i));
            // A row waits with its left anchor at 1, the right edge, and has started once that
            // drops below 1. The test for a negative entry keeps the first such frame from being
            // overwritten by later ones.
            if (started[static_cast<std::size_t>(i)] < 0 && row.anchorMin().x < 1.0f)
                started[static_cast<std::size_t>(i)] = frame;
        }
        engine::FrameHost::Instance().Step();
    }
    for (int i = 1; i < rows; ++i) {
        SCOPED_TRACE(i);
        // The loop asserts only the earlier row of each pair, yet a last row that never starts
        // fails as well: its -1 minus a frame number of 0 or more is far from 6.
        ASSERT_GE(started[static_cast<std::size_t>(i - 1)], 0);
        EXPECT_NEAR(started[static_cast<std::size_t>(i)] - started[static_cast<std::size_t>(i - 1)], 6, 1);
    }
    // In place: anchored at the left of the list, the layout held still while the screen is open.
    for (int i = 0; i < rows; ++i) {
        auto& row = static_cast<engine::RectTransform&>(*content.GetChild(i));
        EXPECT_EQ(row.anchorMin(), engine::Vector2(0.0f, 1.0f));
        EXPECT_EQ(row.anchorMax(), engine::Vector2(0.0f, 1.0f));
        EXPECT_EQ(row.anchoredPosition().x, 0.0f);
    }
    EXPECT_FALSE(content.GetComponent<engine::VerticalLayoutGroup>()->enabled());
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

// Checks the application's version and the label separately against the version given by the
// build, so a failure tells whether the version or its display is wrong.
TEST_F(MenusTest, TheVersionLabelShowsTheProjectsVersion) {
    Boot();
    OpenSettings();
    UiLabel* label = Settings()->AppVersionLabel.Get(Settings()->gameObject());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(engine::Application::version(), CORVANE_PROJECT_VERSION);
    EXPECT_EQ(label->Text(), CORVANE_PROJECT_VERSION);
}

// Takes each way back from a freshly started game, so no way depends on what the one before left
// behind. The trace prints the way as a number: 0 for the button, 1 for the key, 2 for the swipe.
TEST_F(MenusTest, TheSettingsGoBackByTheBackButtonTheBackKeyOrASwipeToTheRight) {
    enum class Way { BackButton, BackKey, Swipe };
    for (const Way way : {Way::BackButton, Way::BackKey, Way::Swipe}) {
        SCOPED_TRACE(static_cast<int>(way));
        // The test framework has already run SetUp once, so each pass ends the running fixture
        // before it starts a new one; the framework's own TearDown then ends the last pass.
        TearDown();
        SetUp();
        Boot(true);
        OpenSettings();
        switch (way) {
        case Way::BackButton: {
            corvane::UiScreen* screen = Settings()->UiScreen();
            Tap(screen->BackButton.Get(screen->gameObject())->gameObject());
            break;
        }
        case Way::BackKey:
            engine::KeyInput::InjectKeyDown(engine::KeyInput::Key::Escape);
            engine::FrameHost::Instance().Step();
            break;
        case Way::Swipe: {
            // A finger drags from the left over the empty part of the screen to the right and lets go.
            const engine::Vector2 size(static_cast<float>(engine::Screen::width()),
                                       static_cast<float>(engine::Screen::height()));
            // On a screen 1000 wide the finger goes down at x = 100, moves to 200, 300 and so on
            // up to 700, and lifts at 800. Its height stays at a tenth of the screen's throughout,
            // so the drag is purely horizontal.
            const engine::Vector2 from(size.x * 0.1f, size.y * 0.1f);
            engine::PointerInput::InjectDown(from);
            engine::FrameHost::Instance().Step();
            for (int i = 1; i <= 6; ++i) {
                engine::PointerInput::InjectMove(from + engine::Vector2(size.x * 0.1f * static_cast<float>(i), 0));
                // Stepping after each move lets the input see separate positions over several
                // frames rather than one jump.
                engine::FrameHost::Instance().Step();
            }
            engine::PointerInput::InjectUp(from + engine::Vector2(size.x * 0.7f, 0));
            engine::FrameHost::Instance().Step();
            break;
        }
        }
        // A second of frames lets the closing finish; afterwards the settings view must be gone
        // and the menu's left anchor back at 0.
        Wait(1.0);
        EXPECT_EQ(Settings(), nullptr);
        ASSERT_NE(Menu(), nullptr);
        EXPECT_TRUE(Listening(Button(Menu(), Menu()->PlayButton))) << "the menu is back";
        EXPECT_EQ(Rect(Menu()->gameObject()).anchorMin().x, 0.0f);
        EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
    }
}

}  // namespace
}  // namespace corvane::menus_test
