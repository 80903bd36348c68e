// The sound and vibration settings across runs: kept by one run of the program, found by the next, and
// stored values of the wrong kind read as absent.

#include "menus/MenusFixture.hpp"

#include <functional>

#include "common/ProgramRun.hpp"
#include "model/app/AppContext.hpp"
#include "model/audio/AudioContext.hpp"
#include "ui/widgets/UiSwitch.hpp"

namespace corvane::menus_test {
namespace {

// The first run is the program itself: from the main menu to the settings by pointer input, sound and
// vibration switched off, then it stops. The second run is this process, on the same store.
TEST_F(MenusTest, SoundAndVibrationSwitchedOffInOneRunAreOffInTheNext) {
    const std::string prefs = (folder / "prefs.db").string();
    engine::PlayerPrefsStore::ResetInstance();
    const testsupport::ProgramRun first = testsupport::RunCommand(
        std::string("\"") + CORVANE_GAME_BINARY + "\" --headless --data \"" + playthrough::DataFolder() +
        "\" --prefs \"" + prefs +
        "\" --press SettingsButton --press SoundButton --press VibrationButton --frames 900 2>&1");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const std::vector<std::string> expected = {
        "Corvane: pressed SettingsButton",
        "Screen: settings",
        "TrackButtonClicked Button: sound Value: off",
        "TrackButtonClicked Button: vibration Value: off",
    };
    std::size_t at = 0;
    for (const std::string& line : expected) {
        at = first.out.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\n" << first.out;
    }

    engine::PlayerPrefsStore::SetPath(prefs);
    Boot();
    EXPECT_TRUE(Contexts::sharedInstance().audio->isMuted());
    EXPECT_FALSE(Contexts::sharedInstance().app->isVibrationEnabled());
    OpenSettings();
    EXPECT_FALSE(Settings()->SoundSwitch.Get(Settings()->gameObject())->IsToggled());
    EXPECT_FALSE(Settings()->VibrationSwitch.Get(Settings()->gameObject())->IsToggled());
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(MenusTest, AStoredSettingOfAnotherKindCountsAsAbsent) {
    using Store = engine::PlayerPrefsStore;
    struct Case {
        const char* name;
        std::function<void(Store&)> write;
        bool muted, vibration;
    };
    const std::vector<Case> cases = {
        {"muted stored as 1", [](Store& s) { s.SetInt("Corvane.Audio.Muted", 1); }, true, true},
        {"muted stored as text", [](Store& s) { s.SetString("Corvane.Audio.Muted", "1"); }, false, true},
        {"muted stored as a float", [](Store& s) { s.SetFloat("Corvane.Audio.Muted", 1.0f); }, false, true},
        {"vibration stored as 0", [](Store& s) { s.SetInt("Corvane.Vibration.Enabled", 0); }, false, false},
        {"vibration stored as text", [](Store& s) { s.SetString("Corvane.Vibration.Enabled", "0"); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.write(Store::Instance());
        ASSERT_TRUE(Store::Instance().Save());
        Boot();
        EXPECT_EQ(Contexts::sharedInstance().audio->isMuted(), c.muted);
        // Absent, vibration takes the shipped default: on.
        EXPECT_EQ(Contexts::sharedInstance().app->isVibrationEnabled(), c.vibration);
    }
}

}  // namespace
}  // namespace corvane::menus_test
