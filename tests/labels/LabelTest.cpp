/*
 * Checks what text a label shows as localization tables are published, and which font
 * LabelFont::Choose gives it. Publish replaces the table in the app context and runs the event
 * system once, which passes it to the labels listening at that moment. A label also localizes when
 * it is activated and when its key is set, so it can catch up on a table it missed. The font rule
 * is tested apart from all this, as a pure function over a table of cases.
 */
#include <gtest/gtest.h>

#include "common/CleanEngineTest.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/ui/FontAsset.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Material.hpp"
#include "engine/world/TextMesh.hpp"
#include "events/app/AppEventSystemClasses.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "ui/label/LabelFont.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/label/WorldLabel.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {
namespace {

class LabelTest : public testsupport::CleanEngineTest {
protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        // Built on the shared contexts once the base SetUp has run, and dropped in TearDown before
        // the base class cleans up.
        events = std::make_unique<AnyLocalizationEventSystem>(Contexts::sharedInstance());
    }
    void TearDown() override {
        events.reset();
        CleanEngineTest::TearDown();
    }

    // Publishes a table and delivers the event, as the app systems do each frame.
    void Publish(std::string base, std::string language = {}) {
        Contexts::sharedInstance().app->ReplaceLocalization(std::make_shared<Localization>(base, language));
        // Each Publish delivers its own event, so a test that publishes twice shows the labels
        // both tables in turn.
        static_cast<ecs::IExecuteSystem&>(*events).Execute();
    }

    static UiLabel& MakeLabel(const std::string& key, const std::string& authored = "authored", bool active = true) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Label");
        // The active state is settled before the components are added, so a label made inactive
        // starts out not listening. The key comes last and localizes at once if a table is already
        // there.
        object->SetActive(active);
        object->AddComponent<engine::Text>().SetText(authored);
        UiLabel& label = object->AddComponent<UiLabel>();
        label.LocalizeTextKey(key);
        return label;
    }

    std::unique_ptr<AnyLocalizationEventSystem> events;
};

TEST_F(LabelTest, ALabelActivatedAfterPublicationShowsItsTextAtOnce) {
    UiLabel& label = MakeLabel("MainMenu.PlayButton", "authored", /*active=*/false);
    EXPECT_EQ(label.Text(), "authored");
    Publish("MainMenu.PlayButton = Play\n", "MainMenu.PlayButton = Spielen\n");
    EXPECT_EQ(label.Text(), "authored");  // inactive: not listening
    label.gameObject().SetActive(true);
    // Both tables hold the key, and the language's own text wins over the base text, Play.
    EXPECT_EQ(label.Text(), "Spielen");
    // A key that the published table lacks is shown as the text itself, which makes a missing
    // entry visible.
    EXPECT_EQ(MakeLabel("No.Such.Key").Text(), "No.Such.Key");
}

TEST_F(LabelTest, LabelsKeepTheirAuthoredTextUntilATableIsPublishedThenFollowEachOne) {
    UiLabel& label = MakeLabel("Settings.Title");
    // With no table at all the authored text stays. The key shows as text only when there is a
    // table that lacks it.
    EXPECT_EQ(label.Text(), "authored");
    Publish("Settings.Title = Settings\n");
    EXPECT_EQ(label.Text(), "Settings");
    Publish("Settings.Title = Settings\n", "Settings.Title = Einstellungen\n");
    EXPECT_EQ(label.Text(), "Einstellungen");
}

TEST_F(LabelTest, AnInactiveLabelMissesPublicationsAndCatchesUpWhenActivated) {
    Publish("Settings.Title = one\n");
    UiLabel& label = MakeLabel("Settings.Title");
    label.gameObject().SetActive(false);
    Publish("Settings.Title = two\n");
    EXPECT_EQ(label.Text(), "one");
    label.gameObject().SetActive(true);
    EXPECT_EQ(label.Text(), "two");
}

TEST_F(LabelTest, ComputedTextStaysOnALabelThatIsNotLocalizable) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Level");
    object->AddComponent<engine::Text>();
    UiLabel& label = object->AddComponent<UiLabel>();
    // Set before the text, so that the publication below finds the flag in place and leaves the
    // computed text alone.
    label.IsLocalizable = false;
    label.Text("Level 7");
    Publish("x = 1\n");
    EXPECT_EQ(label.Text(), "Level 7");
    // A localisable one is overwritten by the next localisation, as a re-activation shows.
    UiLabel& localised = MakeLabel("x");
    localised.Text("set by hand");
    // Switching the object off and on localizes it again without a new table, which puts the value
    // of x, 1, over the text set by hand.
    localised.gameObject().SetActive(false);
    localised.gameObject().SetActive(true);
    EXPECT_EQ(localised.Text(), "1");
}

TEST_F(LabelTest, SettingTheKeyLocalizesAtOnceAndColourReachesTheComponent) {
    Publish("a = first\nb = second\n");
    UiLabel& label = MakeLabel("a");
    EXPECT_EQ(label.Text(), "first");
    // Nothing is published in between: the setter itself looks up the new key in the current
    // table.
    label.LocalizeTextKey("b");
    EXPECT_EQ(label.LocalizeTextKey(), "b");
    EXPECT_EQ(label.Text(), "second");
    label.Color(engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(label.Label()->color(), engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
}

TEST_F(LabelTest, ALabelWithoutATextComponentIsNoError) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Bare");
    UiLabel& label = object->AddComponent<UiLabel>();
    Publish("a = 1\n");
    // Adding the label, publishing and setting a key must each cope with the absent text
    // component. Reading the text back then gives an empty string.
    label.LocalizeTextKey("a");
    EXPECT_EQ(label.Text(), "");
}

TEST_F(LabelTest, WorldLabelsLocalizeAndKeepTheirAuthoredFontAndMaterial) {
    engine::GameObject* object = engine::GameObject::Create("Sign");
    auto& text = object->AddComponent<engine::TextMesh>();
    auto font = std::make_shared<engine::FontAsset>("Condensed");
    auto material = std::make_shared<engine::Material>();
    text.font = font;
    text.SetSharedMaterial(material);
    // Added after the font and material are set, so these are the authored ones it must keep
    // through the publication.
    WorldLabel& label = object->AddComponent<WorldLabel>();
    label.LocalizeTextKey("LevelComplete.Perfect");
    Publish("LevelComplete.Perfect = Perfect!\n");
    EXPECT_EQ(text.text(), "Perfect!");
    EXPECT_EQ(text.font, font);
    // With null passed in, the authored material is what comes back.
    EXPECT_EQ(label.GetFontMaterial(nullptr), material);
}

// The language rule of fonts, over stand-in font names.
TEST(LabelFontTest, AnOverwriteForTheLanguageWinsElseThemeableTakesTheStyleElseTheAuthoredFont) {
    auto font = [](const char* name) { return std::make_shared<engine::FontAsset>(name); };
    const auto japanese = font("Japanese"), style = font("Style"), authored = font("Authored"),
               current = font("Current");
    // Japanese is the second entry, so a rule that simply took the first overwrite would fail the
    // first two cases.
    const std::vector<LabelFont::Overwrite<engine::FontAsset>> overwrites = {{"German", font("Condensed")},
                                                                             {"Japanese", japanese}};
    const std::vector<LabelFont::Overwrite<engine::FontAsset>> none;
    struct Case {
        const char* name;
        std::string_view language;
        bool withOverwrites, themeable, withAuthored;
        std::shared_ptr<engine::FontAsset> expected;
    };
    // The cases walk down the order of preference: overwrite for the exact language, style font if
    // themeable, authored font, current font. For example, "japanese" in lower case matches no
    // entry, the label is not themeable, and so the authored font is expected.
    for (const Case& c : {
             Case{"overwrite, themeable", "Japanese", true, true, true, japanese},
             Case{"overwrite, not themeable", "Japanese", true, false, true, japanese},
             Case{"no overwrite, themeable", "Japanese", false, true, true, style},
             Case{"no overwrite, not themeable: the authored font", "Japanese", false, false, true, authored},
             Case{"nothing authored: the current font", "Japanese", false, false, false, current},
             Case{"another language", "French", true, false, true, authored},
             Case{"exact names only", "japanese", true, false, true, authored},
             Case{"no language yet", "", true, true, true, style},
         }) {
        // The member pointer tells Choose which field of the matching overwrite to return. The
        // shared pointers are compared by address, so the very same font object has to come back,
        // not one with an equal name.
        EXPECT_EQ(LabelFont::Choose(c.language, c.withOverwrites ? overwrites : none,
                                    &LabelFont::Overwrite<engine::FontAsset>::Value, c.themeable, style,
                                    c.withAuthored ? authored : nullptr, current),
                  c.expected)
            << c.name;
    }
}

}  // namespace
}  // namespace corvane
