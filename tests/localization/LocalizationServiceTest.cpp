/*
 * Runs the localization service against text tables that the tests register in memory. Tables must
 * be in place before Start, which sets the device language and calls Init; the service then stores
 * the language, reads the base table and the language table and publishes the resulting texts in
 * the app context. Expected texts are read back through that context, so publication is tested
 * along with lookup. The last two tests call TextTables and LanguageUtil directly on the same
 * registered tables.
 */
#include <gtest/gtest.h>

#include "common/CleanEngineTest.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/Resources.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/TextAsset.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "ui/localization/LanguageUtil.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/localization/LocalizationService.hpp"
#include "ui/localization/TextTables.hpp"

namespace corvane {
namespace {

bool AnyLineContains(engine::LogChannel channel, const std::string& part) {
    const auto lines = engine::Console::Captured(channel);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

class LocalizationServiceTest : public testsupport::CleanEngineTest {
protected:
    static void Table(const std::string& name, std::string text) {
        engine::Resources::Add(name, std::make_shared<engine::TextAsset>(std::move(text)));
    }
    void Start(const std::string& deviceLanguage) {
        // Init takes the language from the engine, so it has to be set first.
        engine::Application::SetSystemLanguage(deviceLanguage);
        service.Init(Contexts::sharedInstance(), prefs);
    }
    std::string Shown(std::string_view key) { return Contexts::sharedInstance().app->localization().value->Item(key); }

    // The prefs are built from the store, so the store must be declared before them.
    engine::PlayerPrefsStore store{std::filesystem::path()};
    StavoPlayerPrefs prefs{store};
    LocalizationService service;
};

TEST_F(LocalizationServiceTest, TheDeviceLanguageIsStoredAndItsTablePublished) {
    Table("base", "MainMenu.PlayButton = Play\nSettings.Title = Settings\n");
    Table("German", "MainMenu.PlayButton = Spielen\n");
    Start("German");
    EXPECT_EQ(service.Language(), "German");
    EXPECT_EQ(prefs.GetString(LocalizationService::LanguageKey), "German");
    // Saved preferences live under this literal key; a changed constant would no longer find them.
    EXPECT_EQ(std::string(LocalizationService::LanguageKey), "Corvane.Localization.Language");
    ASSERT_TRUE(Contexts::sharedInstance().app->hasLocalization());
    EXPECT_EQ(Contexts::sharedInstance().app->localization().value, service.Localization());
    EXPECT_EQ(Shown("MainMenu.PlayButton"), "Spielen");
    // The German table has no Settings.Title, so the base text serves.
    EXPECT_EQ(Shown("Settings.Title"), "Settings");
    EXPECT_TRUE(AnyLineContains(engine::LogChannel::Log, "Corvane: language German, tables base and German"));
}

TEST_F(LocalizationServiceTest, ALanguageWithoutATableShowsBaseTextsAndIsStoredAllTheSame) {
    Table("base", "MainMenu.PlayButton = Play\n");
    Table("German", "MainMenu.PlayButton = Spielen\n");
    prefs.SetString(LocalizationService::LanguageKey, "German");  // a stored language is never read back
    Start("Portuguese");
    EXPECT_EQ(Shown("MainMenu.PlayButton"), "Play");
    EXPECT_EQ(prefs.GetString(LocalizationService::LanguageKey), "Portuguese");
    EXPECT_TRUE(AnyLineContains(engine::LogChannel::Log, "Corvane: language Portuguese, base table only"));
}

TEST_F(LocalizationServiceTest, AMalformedLanguageTableIsRejectedAndTheBaseServes) {
    Table("base", "MainMenu.PlayButton = Play\n");
    // The second line has no equals sign, and one such line rejects the whole table: the valid
    // Spielen above it is not used either.
    Table("German", "MainMenu.PlayButton = Spielen\nkein Gleichheitszeichen\n");
    ASSERT_NO_THROW(Start("German"));
    EXPECT_EQ(Shown("MainMenu.PlayButton"), "Play");
    EXPECT_TRUE(AnyLineContains(engine::LogChannel::Error, "Invalid property: kein Gleichheitszeichen"));
    EXPECT_TRUE(AnyLineContains(engine::LogChannel::Log, "Corvane: language German, base table only"));
}

TEST_F(LocalizationServiceTest, AMissingOrMalformedBaseTableFailsAndPublishesNothing) {
    EXPECT_THROW(Start("English"), std::runtime_error);
    Table("base", "a = 1\nbroken\n");
    try {
        Start("English");
        ADD_FAILURE() << "a malformed base table was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid property: broken");
    }
    // Neither failed start left a localization behind in the context.
    EXPECT_FALSE(Contexts::sharedInstance().app->hasLocalization());
}

TEST_F(LocalizationServiceTest, SettingTheLanguageAgainRepublishesNewTexts) {
    Table("base", "MainMenu.PlayButton = Play\n");
    Table("German", "MainMenu.PlayButton = Spielen\n");
    Start("English");
    // Kept to show that a language change builds a new object. Code that holds the old pointer
    // keeps showing the old language until it fetches the localization again.
    const std::shared_ptr<Localization> first = service.Localization();
    service.Language("German");
    EXPECT_NE(service.Localization(), first);
    EXPECT_EQ(first->Item("MainMenu.PlayButton"), "Play");  // the old object never changes
    EXPECT_EQ(Shown("MainMenu.PlayButton"), "Spielen");
}

TEST_F(LocalizationServiceTest, BuiltInTablesAreTheShippedFilesUnlessRegisteredAlready) {
    // Registered before the built-in tables, so RegisterBuiltIn must leave this text in place.
    Table("German", "MainMenu.PlayButton = Test\n");
    TextTables::RegisterBuiltIn(std::string(CORVANE_SOURCE_DIR) + "/data/text");
    ASSERT_TRUE(TextTables::Exists("base"));
    EXPECT_NE(TextTables::Load("base")->find("MainMenu.PlayButton"), std::string::npos);
    EXPECT_EQ(*TextTables::Load("German"), "MainMenu.PlayButton = Test\n");
    EXPECT_FALSE(TextTables::Exists("French"));
    // A missing table gives null, not an exception, so callers must test the result before using
    // it.
    EXPECT_EQ(TextTables::Load("French"), nullptr);
}

TEST_F(LocalizationServiceTest, LanguageUtilListsTheNamesAndThoseWithTables) {
    const std::vector<std::string> all = LanguageUtil::GetAvailableLanguages();
    ASSERT_EQ(all.size(), 43u);
    EXPECT_EQ(all.front(), "Afrikaans");
    // Fixed positions pin the order as well as the names.
    EXPECT_EQ(all[15], "German");
    EXPECT_EQ(all[31], "SerboCroatian");
    EXPECT_EQ(all.back(), "Unknown");
    Table("base", "a = 1\n");
    Table("German", "a = 2\n");
    Table("Danish", "a = 3\n");
    // Danish comes before German although it was registered later, so the order is not that of
    // registration. English closes the list though no table of that name was added.
    EXPECT_EQ(LanguageUtil::GetImplementedLanguages(), (std::vector<std::string>{"Danish", "German", "English"}));
}

}  // namespace
}  // namespace corvane
