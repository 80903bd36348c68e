/*
 * Checks how ThemesService loads the themes file, picks the current theme and gives the asset
 * back. Each test writes a themes file, mostly the shipped one with changes, runs Init and then
 * looks at the config context, the app entities and the stored preference. The parameterised
 * suites cover which theme id wins and which faults in the file make the load fail. What is stored
 * beforehand matters, because Init both reads and writes the same preference key.
 */
#include <optional>

#include "ThemeFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/ui/FontAsset.hpp"
#include "engine/world/Sprite.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane::theme_test {
namespace {

// The shipped file with a second theme "Dark" (a copy of Default under another id).
nlohmann::json TwoThemes() {
    nlohmann::json data = ShippedThemes();
    nlohmann::json dark = data["Themes"][0];
    // The copy needs an id of its own, since a file that repeats an id fails to load.
    dark["Id"] = "Dark";
    dark["CameraBackgroundColor"] = "#000000FF";
    data["Themes"].push_back(dark);
    return data;
}

// Follows names in the file to loaded objects: sprite, sound, font and easing each resolve to a
// real value. A null entry is allowed and leaves the pointer null, as for the music.
TEST_F(ThemeTest, TheShippedFileReadsEveryPropertyOfItsDefaultTheme) {
    WriteThemes(ShippedThemes());
    async::Task<void> task = Init();
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << ErrorOf(task);
    IThemeConfig* theme = contexts->config->theme();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->Id(), "Default");
    ASSERT_NE(theme->Button().Sprite, nullptr) << "sprites resolve to the PNGs under data/ui";
    EXPECT_EQ(theme->Button().Sprite->name(), "UiButton");
    // A width above zero shows that the picture itself was read, not just its name.
    EXPECT_GT(theme->Button().Sprite->texture()->width(), 0);
    ASSERT_NE(theme->Button().Sound, nullptr);
    EXPECT_EQ(theme->Button().Sound->name(), "Audio/Ui/Click");
    ASSERT_NE(theme->Title().Font, nullptr);
    EXPECT_EQ(theme->Title().Font->name, "DejaVuSans-Bold");
    EXPECT_EQ(theme->ScreenAnimationEase(), tween::Ease::OutCubic);
    EXPECT_FLOAT_EQ(theme->PopupBackground().Color.a, 160.0f / 255.0f) << "#RRGGBBAA reads the alpha";
    EXPECT_EQ(theme->Music(), nullptr) << "null names no clip";
    EXPECT_EQ(contexts->app->GetEntities().size(), 1u) << "one catalogue entity per theme";
}

struct SelectionCase {
    const char* name;
    // Without a value the key is not written at all, which is a different case from a stored id
    // that no longer exists.
    std::optional<std::string> stored;
    std::string expected;
};

class ThemeSelectionTest : public ThemeTest, public ::testing::WithParamInterface<SelectionCase> {};

// The preference is written before Init, because that is when it is read. A stale id such as
// "Removed" falls back to "Default" and is overwritten in the store, so the next start finds a
// valid id.
TEST_P(ThemeSelectionTest, TheStoredIdOrDefaultBecomesCurrentAndIsStored) {
    const SelectionCase& c = GetParam();
    if (c.stored) prefs->SetString(ThemesService::ThemesKey, *c.stored);
    WriteThemes(TwoThemes());
    async::Task<void> task = Init();
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << ErrorOf(task);
    EXPECT_EQ(contexts->config->theme()->Id(), c.expected);
    EXPECT_EQ(prefs->GetString(ThemesService::ThemesKey, ""), c.expected);
    // Every theme gets an entity, so "Dark" can be looked up even when "Default" is the current
    // one.
    EXPECT_EQ(contexts->app->GetEntityWithTheme("Dark")->theme().Value->Id(), "Dark");
}

INSTANTIATE_TEST_SUITE_P(Cases, ThemeSelectionTest,
                         ::testing::Values(SelectionCase{"NothingStored", std::nullopt, "Default"},
                                           SelectionCase{"ShippedIdKept", "Dark", "Dark"},
                                           SelectionCase{"StaleIdReplaced", "Removed", "Default"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With "Default" renamed, the file holds "Light" and "Dark" and nothing is stored. The load still
// succeeds: the first theme in file order becomes current and is stored, and an error is logged.
TEST_F(ThemeTest, NeitherTheStoredIdNorDefaultTakesTheFirstThemeAndLogsAnError) {
    nlohmann::json data = TwoThemes();
    data["Themes"][0]["Id"] = "Light";
    WriteThemes(data);
    async::Task<void> task = Init();
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << ErrorOf(task);
    EXPECT_EQ(contexts->config->theme()->Id(), "Light");
    EXPECT_EQ(prefs->GetString(ThemesService::ThemesKey, ""), "Light");
    EXPECT_FALSE(engine::Console::Captured(engine::LogChannel::Error).empty());
}

struct BadFileCase {
    const char* name;
    // A function, so that the shipped file is read and altered when the case runs, not while the
    // list of cases is built.
    std::function<std::string()> text;
    // Texts the error must contain besides the file name, which is checked for every case. An
    // empty list means the file name is enough.
    std::vector<std::string> inMessage;
};

class BadThemesFileTest : public ThemeTest, public ::testing::WithParamInterface<BadFileCase> {};

// Applies the change to the first theme of a freshly read copy; the shipped file itself is not
// touched.
nlohmann::json Shipped(const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json data = ShippedThemes();
    change(data["Themes"][0]);
    return data;
}

// A nested property is named by its full path, as in "Button.Sprite", next to the theme's id and
// the value that was refused.
TEST_P(BadThemesFileTest, FailsTheLoadNamingFileThemeAndPropertyAndStoresNothing) {
    const BadFileCase& c = GetParam();
    WriteThemes(c.text());
    async::Task<void> task = Init();
    ASSERT_TRUE(task.IsFaulted());
    const std::string message = ErrorOf(task);
    EXPECT_NE(message.find("ThemesConfig.json"), std::string::npos) << message;
    for (const std::string& part : c.inMessage) EXPECT_NE(message.find(part), std::string::npos) << message;
    // A failed load must leave neither a current theme nor a stored id behind, otherwise the bad
    // file would still affect the next start.
    EXPECT_FALSE(contexts->config->hasThemeConfig());
    EXPECT_FALSE(prefs->HasKey(ThemesService::ThemesKey));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadThemesFileTest,
    ::testing::Values(
        BadFileCase{"NotJson", [] { return std::string("{ \"Themes\": [ "); }, {}},
        BadFileCase{"MissingProperty",
                    [] { return Shipped([](nlohmann::json& t) { t.erase("PopupColor"); }).dump(); },
                    {"\"Default\"", "PopupColor"}},
        BadFileCase{"UnknownEasing",
                    [] { return Shipped([](nlohmann::json& t) { t["ScreenAnimationEase"] = "Wobbly"; }).dump(); },
                    {"\"Default\"", "ScreenAnimationEase", "Wobbly"}},
        BadFileCase{"UnknownSprite",
                    [] { return Shipped([](nlohmann::json& t) { t["Button"]["Sprite"] = "NoSuchSprite"; }).dump(); },
                    {"\"Default\"", "Button.Sprite", "NoSuchSprite"}},
        BadFileCase{"UnknownFont",
                    [] { return Shipped([](nlohmann::json& t) { t["Copy"]["Font"] = "Comic"; }).dump(); },
                    {"\"Default\"", "Copy.Font", "Comic"}},
        BadFileCase{"BadColour",
                    [] { return Shipped([](nlohmann::json& t) { t["PopupColor"] = "#12345"; }).dump(); },
                    {"\"Default\"", "PopupColor"}},
        BadFileCase{"RepeatedId",
                    [] {
                        nlohmann::json data = ShippedThemes();
                        // Both entries now carry the id "Default", and the message has to say that
                        // it repeats.
                        data["Themes"].push_back(data["Themes"][0]);
                        return data.dump();
                    },
                    {"\"Default\"", "Id", "repeats"}},
        BadFileCase{"NoTheme", [] { return std::string("{ \"Themes\": [] }"); }, {"no theme"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The service holds one reference to the asset from Init on, and Deinit gives it back, bringing
// the count from 1 to 0.
TEST_F(ThemeTest, DeinitReleasesTheAsset) {
    WriteThemes(ShippedThemes());
    ASSERT_TRUE(Init().IsCompletedSuccessfully());
    EXPECT_EQ(engine::Addressables::ReferenceCount("Configs/ThemesConfig"), 1);
    service->Deinit();
    EXPECT_EQ(engine::Addressables::ReferenceCount("Configs/ThemesConfig"), 0);
}

}  // namespace
}  // namespace corvane::theme_test
