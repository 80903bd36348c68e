/*
 * Checks the shipped skin catalogue and its settings against the rules they must keep, then breaks
 * them one at a time to see each refusal. The fixture registers the sprites and shapes and loads
 * the addressables catalogue first, because reading a skin entry resolves the names in it. Tests
 * work on parsed JSON in memory, so the data files are never changed. Reading checks the catalogue
 * by itself, while CheckTemplates compares it with the separate settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/Addressables.hpp"
#include "puzzle/QorAssets.hpp"
#include "meta/skins/PrefabSkinConfig.hpp"
#include "puzzle/skins/EnvironmentSkinData.hpp"
#include "puzzle/skins/PlaceableSkinData.hpp"
#include "puzzle/skins/ScriptableQorSkinsConfig.hpp"
#include "ui/localization/TextTable.hpp"
#include "ui/theme/ScriptableThemesConfig.hpp"

namespace Qor {
namespace {

using corvane::SkinUnlockType;
using Json = nlohmann::json;

// Built from the source directory given at compile time, so the tests do not depend on the working
// directory.
std::filesystem::path Data() { return std::filesystem::path(CORVANE_SOURCE_DIR) / "data"; }

// A file that cannot be opened gives an empty string. For JSON this surfaces as an exception from
// the parser.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

Json ReadJson(const char* name) { return Json::parse(ReadText(Data() / "addressables" / "configs" / name)); }

// The engine resources the catalogue names: the interface sprites, the block shapes and the scenery prefabs.
class SkinCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        // Sprites and shapes must be known before a catalogue is read, since an entry naming an
        // unknown one is refused.
        corvane::ScriptableThemesConfig::RegisterSprites((Data() / "ui").string());
        corvane::QorAssets::Register();
        // A fatal failure here keeps the test body from running, so a missing catalogue is not
        // reported as many broken skins.
        ASSERT_TRUE(engine::Addressables::LoadCatalog((Data() / "addressables" / "catalog.json").string()));
    }
    void TearDown() override { engine::StaticReset::RunAll(); }
};

// The board's ground (the level background's own material).
const engine::Color Ground(0.74f, 0.71f, 0.64f);

// The largest channel difference of two colours.
float Distance(engine::Color a, engine::Color b) {
    // Alpha is ignored. Ground against pure white differs by 0.26, 0.29 and 0.36, so the distance
    // is 0.36.
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

TEST_F(SkinCatalogueTest, TheShippedCatalogueKeepsEveryRule) {
    ScriptableQorSkinsConfig catalogue;
    ASSERT_NO_THROW(ScriptableQorSkinsConfig::Read(catalogue, ReadJson("QorSkinsConfig.json")));
    corvane::PrefabSkinConfig settings;
    ASSERT_NO_THROW(corvane::PrefabSkinConfig::Read(settings, ReadJson("QorSkinConfig.json")));
    // An empty text means that no conflict was found; otherwise it describes the problem.
    EXPECT_EQ(catalogue.CheckTemplates(settings), "");
    EXPECT_EQ(settings.SkinUnlockLevel(), 3);

    // Every unlock way that has a cell, two progress skins, no chest skin (the chests are dormant).
    std::multiset<SkinUnlockType> ways;
    // A multiset keeps repeats, so the checks below can ask how many skins use each unlock way.
    for (const auto& skin : catalogue.PlaceableSkins()) ways.insert(skin->UnlockType);
    EXPECT_GE(catalogue.PlaceableSkins().size(), 10u);
    for (SkinUnlockType way :
         {SkinUnlockType::Money, SkinUnlockType::Level, SkinUnlockType::Instagram, SkinUnlockType::Buy,
          SkinUnlockType::Rewarded, SkinUnlockType::RewardedRandom, SkinUnlockType::Time})
        EXPECT_GE(ways.count(way), 1u) << static_cast<int>(way);
    EXPECT_EQ(ways.count(SkinUnlockType::Progress), 2u);
    EXPECT_EQ(ways.count(SkinUnlockType::Chest), 0u);

    // Block colours apart from each other and from the empty cells' white.
    const Json qor = Json::parse(ReadText(Data() / "levels" / "qor_config.json"));
    const auto& empty = qor.at("EmptyColor");
    const engine::Color white(empty[0].get<float>(), empty[1].get<float>(), empty[2].get<float>(), 1.0f);
    for (const auto& skin : catalogue.PlaceableSkins()) {
        SCOPED_TRACE(skin->Id);
        for (std::size_t i = 0; i < skin->Colors.size(); ++i) {
            // Two colours meant to lie exactly 0.2 apart can come out slightly closer in float, so
            // a small tolerance is taken off the limit.
            EXPECT_GE(Distance(skin->Colors[i], white), 0.2f - 1e-4f);
            EXPECT_GE(Distance(skin->Colors[i], Ground), 0.2f - 1e-4f);
            // Comparing only with earlier colours visits each pair once and never a colour with
            // itself; four colours make six pairs.
            for (std::size_t j = 0; j < i; ++j) EXPECT_GE(Distance(skin->Colors[i], skin->Colors[j]), 0.2f - 1e-4f);
        }
        EXPECT_NE(skin->MovesIcon, nullptr);
        EXPECT_NE(skin->Icon, nullptr);
    }

    // The scenery: a plain default and a view each for four others, one on opaque buttons.
    int views = 0, opaque = 0;
    for (const auto& skin : catalogue.EnvironmentSkins()) {
        // A default scenery skin must bring no view of its own, so it adds nothing to the count of
        // four below.
        if (skin->UnlockedByDefault) {
            EXPECT_EQ(skin->EnvironmentView, nullptr);
        }
        views += skin->EnvironmentView != nullptr ? 1 : 0;
        opaque += skin->OpaqueButtons ? 1 : 0;
    }
    EXPECT_EQ(views, 4);
    EXPECT_GE(opaque, 1);

    // Every text the catalogue names is in the base table.
    const corvane::TextTable texts = corvane::TextTable::Parse(ReadText(Data() / "text" / "base.txt"));
    for (const auto& skin : catalogue.GetSkins()) EXPECT_TRUE(texts.Has(skin->LocalizedName)) << skin->LocalizedName;
    for (const auto& page : catalogue.SkinPages()) EXPECT_TRUE(texts.Has(page.LocalizedName)) << page.LocalizedName;
    // Fatal on purpose, as the next two lines index into the list.
    ASSERT_EQ(catalogue.SkinPages().size(), 2u);
    EXPECT_EQ(catalogue.SkinPages()[0].Type, "Placeable");
    EXPECT_EQ(catalogue.SkinPages()[1].Type, "Environment");
}

TEST_F(SkinCatalogueTest, ACatalogueBreakingARuleIsRefusedNamingTheEntry) {
    // Each case makes one change to a valid catalogue and names a piece of text the error must
    // contain, usually the path of the bad entry, so that whoever edits the data can find it.
    struct Case {
        const char* name;
        std::function<void(Json&)> breakIt;
        const char* expected;  // in the error
    };
    const std::vector<Case> cases = {
        {"an id twice", [](Json& d) { d["PlaceableSkins"][1]["Id"] = d["PlaceableSkins"][0]["Id"]; }, "used twice"},
        {"no default skin of a type",
         [](Json& d) {
             // Clearing the flag on every scenery skin leaves that type without a default. The
             // error names the type, as no single entry is at fault.
             for (auto& skin : d["EnvironmentSkins"]) skin["UnlockedByDefault"] = false;
         },
         "Environment"},
        {"three colours", [](Json& d) { d["PlaceableSkins"][2]["Colors"].erase(0); }, "PlaceableSkins[2].Colors"},
        {"an unknown mesh", [](Json& d) { d["PlaceableSkins"][1]["Mesh"][1] = "Mesh.Teapot"; },
         "PlaceableSkins[1].Mesh[1]"},
        {"an unknown sprite", [](Json& d) { d["EnvironmentSkins"][0]["Icon"] = "NoSuchIcon"; },
         "EnvironmentSkins[0].Icon"},
        {"a page of no type", [](Json& d) { d["SkinPages"][1]["Type"] = "Hats"; }, "SkinPages[1].Type"},
        {"an unknown unlock way", [](Json& d) { d["PlaceableSkins"][0]["UnlockType"] = 12; },
         "PlaceableSkins[0].UnlockType"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read afresh for each case, so that one case's damage does not carry over and hide the
        // error of the next.
        Json data = ReadJson("QorSkinsConfig.json");
        c.breakIt(data);
        ScriptableQorSkinsConfig catalogue;
        try {
            ScriptableQorSkinsConfig::Read(catalogue, data);
            // Reached only if Read did not throw, which means the broken data was taken.
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
        // Checked after the refusal as well: entries read before the bad one must not remain in
        // the catalogue.
        EXPECT_TRUE(catalogue.GetSkins().empty()) << "a refused file leaves the asset empty";
    }
}

TEST_F(SkinCatalogueTest, AWayOnAPageWithoutACellTemplateIsRefused) {
    ScriptableQorSkinsConfig catalogue;
    ScriptableQorSkinsConfig::Read(catalogue, ReadJson("QorSkinsConfig.json"));
    // The catalogue stays valid here and only the settings change. Both files read without error,
    // so the gap shows only when CheckTemplates compares them.
    Json settingsData = ReadJson("QorSkinConfig.json");
    auto& templates = settingsData["SelectionTemplates"];
    for (std::size_t i = 0; i < templates.size(); ++i)
        if (templates[i]["Type"] == 4) templates.erase(i);
    corvane::PrefabSkinConfig settings;
    corvane::PrefabSkinConfig::Read(settings, settingsData);
    EXPECT_NE(catalogue.CheckTemplates(settings).find("unlock way 4"), std::string::npos);
}

}  // namespace
}  // namespace Qor
