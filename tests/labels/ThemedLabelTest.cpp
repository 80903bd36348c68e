/*
 * Checks the font, colour and size that labels take from a theme, and how a font for the language
 * overrides the style. Language starts the localization service in a given language, Label builds
 * a label with an authored font, and Publish puts the theme into the config and steps one frame.
 * In that frame the SystemsRunner object executes the config event systems, which carry the theme
 * to the labels. Tests fill in the theme before calling Publish and then read the text component.
 */
#include <gtest/gtest.h>

#include "common/CleanEngineTest.hpp"

#include <memory>
#include <string>

#include "common/SystemsRunner.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/Resources.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/TextAsset.hpp"
#include "engine/ui/FontAsset.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "app/CorvaneService.hpp"
#include "events/config/ConfigEventSystems.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/LocalizationService.hpp"
#include "ui/theme/PrefabThemeConfig.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {
namespace {

// Labels under a published theme, in a language the theme may give a font of its own.
class ThemedLabelTest : public testsupport::CleanEngineTest {
protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        contexts = &Contexts::sharedInstance();
        configEvents = std::make_shared<ConfigEventSystems>(*contexts);
        // The event systems are committed and initialised before the runner exists, so the first
        // stepped frame finds them ready to execute.
        configEvents->CommitChanges();
        configEvents->Initialize();
        engine::GameObject::Create("Systems")->AddComponent<test::SystemsRunner>().step = [this] {
            configEvents->Execute();
        };
        theme._id = "Default";
        // Font, colour and largest font size. Copy and Title differ in all three, so a mix-up of
        // the two styles is noticed.
        theme._copy = {styleFont, engine::Color(0.1f, 0.2f, 0.3f, 1.0f), 50.0f};
        theme._title = {titleFont, engine::Color(1, 0, 0, 1), 90.0f};
    }
    void TearDown() override {
        // The service is a member of this fixture, so its address is withdrawn before it is
        // destroyed.
        CorvaneService::Instance().Localization(nullptr);
        CleanEngineTest::TearDown();
    }

    void Language(const char* name) {
        // The table holds the one key that Label uses, and has to be registered before Init.
        engine::Resources::Add("base", std::make_shared<engine::TextAsset>("Settings.Title = Settings\n"));
        engine::Application::SetSystemLanguage(name);
        service.Init(*contexts, prefs);
        CorvaneService::Instance().Localization(&service);
    }
    void Publish() {
        contexts->config->SetThemeConfig(&theme);
        // The theme reaches the labels during a frame, so the step belongs to publishing it.
        engine::FrameHost::Instance().StepFrames(1);
    }
    UiLabel& Label(bool themeable) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Label");
        object->AddComponent<engine::Text>().SetFont(authoredFont);
        // Set before UiLabel is added, so the label finds the flag from the start.
        object->AddComponent<UiElement>().IsThemeable = themeable;
        UiLabel& label = object->AddComponent<UiLabel>();
        label.LocalizeTextKey("Settings.Title");
        return label;
    }
    static std::shared_ptr<engine::FontAsset> Font(const char* name) {
        return std::make_shared<engine::FontAsset>(name);
    }

    Contexts* contexts = nullptr;
    std::shared_ptr<ConfigEventSystems> configEvents;
    PrefabThemeConfig theme;
    // prefs refers to store, so store has to be declared first.
    engine::PlayerPrefsStore store{std::filesystem::path()};
    StavoPlayerPrefs prefs{store};
    LocalizationService service;
    std::shared_ptr<engine::FontAsset> styleFont = Font("Style"), titleFont = Font("Title"),
                                       authoredFont = Font("Authored"), japaneseFont = Font("Japanese");
};

TEST_F(ThemedLabelTest, ALanguagesFontOverwriteServesEveryLabelThemeableOrNot) {
    // The German entry comes first, to show that the match goes by language and not by position.
    theme._fontOverwrite = {{Font("German"), "German"}, {japaneseFont, "Japanese"}};
    Language("Japanese");
    UiLabel& themed = Label(true);
    UiLabel& plain = Label(false);
    Publish();
    // The same key is set again once the theme is out, so the check is on a localization that can
    // already see the theme's overwrites.
    themed.LocalizeTextKey("Settings.Title");
    plain.LocalizeTextKey("Settings.Title");
    EXPECT_EQ(themed.Label()->font(), japaneseFont);
    EXPECT_EQ(plain.Label()->font(), japaneseFont);
    EXPECT_EQ(themed.Text(), "Settings");
}

TEST_F(ThemedLabelTest, WithoutAnOverwriteThemeableLabelsTakeTheirStyleAndOthersKeepTheirLook) {
    Language("Japanese");
    UiLabel& themed = Label(true);
    UiLabel& plain = Label(false);
    // Given a colour that neither style uses, the plain label can show that the theme left it
    // alone.
    plain.Label()->SetColor(engine::Color(0, 1, 0, 1));
    Publish();
    EXPECT_EQ(themed.Label()->font(), styleFont);
    // No style was set on the label, so Copy is the default one.
    EXPECT_EQ(themed.Label()->color(), theme._copy.Color);
    EXPECT_EQ(themed.Label()->fontSizeMax(), 50.0f);
    EXPECT_EQ(plain.Label()->font(), authoredFont);
    EXPECT_EQ(plain.Label()->color(), engine::Color(0, 1, 0, 1));

    // A style value outside the enumeration reads Copy's record.
    EXPECT_EQ(&UiLabel::GetStyleContent(theme, static_cast<UiLabelStyle>(13)), &theme.Copy());
    // Addresses are compared: the theme's own record is returned, not a copy of it.
    EXPECT_EQ(&UiLabel::GetStyleContent(theme, UiLabelStyle::Title), &theme.Title());
    themed.Style = UiLabelStyle::Title;
    // The test asks for the refresh itself after changing Style, as no new theme is published to
    // bring it about.
    themed.UpdateState();
    EXPECT_EQ(themed.Label()->font(), titleFont);
}

TEST_F(ThemedLabelTest, BeforeATheme_LabelsKeepTheirAuthoredFontAndColour) {
    Language("German");
    // The theme has a font for German, but Publish is not called, so the label has no theme to
    // take it from.
    theme._fontOverwrite = {{Font("German"), "German"}};
    UiLabel& themed = Label(true);
    EXPECT_EQ(themed.Text(), "Settings");
    EXPECT_EQ(themed.Label()->font(), authoredFont);
    EXPECT_EQ(themed.Label()->color(), engine::Color::white());
}

}  // namespace
}  // namespace corvane
