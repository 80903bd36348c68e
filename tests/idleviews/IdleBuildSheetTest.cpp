// The build sheet and its cards: which cards an area lists and with which templates, the bonus card, the
// building card's icon, price and not-enough-coins notice, and what the purchases request.

#include <memory>
#include <string>

#include "IdleViewsFixture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Material.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "idle/views/IdleBuildUiView.hpp"
#include "idle/views/IdleBuildingSingleLevelUiView.hpp"
#include "idle/views/IdleBuildingUiView.hpp"
#include "idle/views/IdleDecorationUiView.hpp"
#include "idle/views/IdleHollowUiView.hpp"
#include "idle/views/IdleIslandUpgradeUiView.hpp"
#include "model/types/IdleStructureConfig.hpp"
#include "services/assets/catalogs/IdleAddressableAssetsCatalog.hpp"
#include "ui/label/UiLabel.hpp"

namespace corvane::idle_test {
namespace {

// Drives the build sheet the way a player does and reads back what it put on screen. SetUp fills
// the thumbnail catalog, opens the world and finds the sheet; a test then selects an area, fetches
// the resulting cards by position and compares their labels, sprites and linked entities with the
// structures' components. Purchases are checked by the request flags they leave on the entities,
// before another frame runs. Selecting an area rebuilds the list, so a card pointer should be
// fetched again after each selection.
class IdleBuildSheetTest : public IdleViewsFixture {
protected:
    // The order counts: the catalog is filled before OpenWorld, and the sheet can only be looked
    // up once the world exists. A failed ASSERT here keeps the test body from running with a null
    // sheet.
    void SetUp() override {
        IdleViewsFixture::SetUp();
        IdleCatalogBuildingThumbnails thumbnails;
        for (int level = 1; level <= 5; ++level)
            thumbnails.BuildingThumbnailLevelRefs.emplace_back("Idle/IdleBuildingThumbnail" + std::to_string(level));
        IdleCatalogDecoration decoration{{},
                                         {engine::AssetReference("Idle/IdleDecorationThumbnail1"),
                                          engine::AssetReference("Idle/IdleDecorationThumbnail2")}};
        IdleCatalogIslandUpgrade upgrade{{}, {engine::AssetReference("Idle/IdleIslandUpgradeThumbnail1")}};
        // Only this area has both a decoration and an island upgrade in the catalog, so it is the
        // one where the two compete for the third card.
        IdleCatalogArea first{{thumbnails, thumbnails}, {decoration}, {upgrade}};
        IdleCatalogArea second{{thumbnails, thumbnails}, {decoration}, {}};
        catalogs->Idle.Islands = {{{first, second}}, {{second}}, {{second}}};
        OpenWorld();
        sheet = engine::GameObject::FindObjectOfType<IdleBuildUiView>();
        ASSERT_NE(sheet, nullptr);
    }

    // One frame is enough for the cards to be listed, but the slide goes on after it, so a test
    // that measures positions has to run longer.
    void Select(int island, int area) {
        game().ReplaceIdleAreaSelected(island, area);
        Run(1);
    }
    // Null means either an index past the end or a card of another type. Tests that expect null
    // check the number of cards first, so that only the type is left to explain it.
    template <class T>
    T* Card(std::size_t index) {
        return index < sheet->views().size() ? dynamic_cast<T*>(sheet->views()[index]) : nullptr;
    }
    std::string Label(engine::GameObject& under, const char* name) {
        for (UiLabel* label : under.GetComponentsInChildren<UiLabel>(true))
            if (label->gameObject().name() == name) return label->Text();
        return "<none>";
    }
    static std::string SpriteName(engine::Image* image) {
        if (image == nullptr || image->sprite() == nullptr || image->sprite()->texture() == nullptr) return "<none>";
        return image->sprite()->texture()->name();
    }

    // Belongs to the scene, not to the test. The test that closes the world does not use it
    // afterwards.
    IdleBuildUiView* sheet = nullptr;
};

TEST_F(IdleBuildSheetTest, AnAreaListsItsBuildingsInOrderThenOneDecorationOrUpgradeWithEachTemplateLoadedOnce) {
    EXPECT_FALSE(sheet->shown());
    // Area 1: buildings of max level 3 and 0, then its decoration.
    Select(0, 1);
    EXPECT_TRUE(sheet->shown());
    ASSERT_EQ(sheet->views().size(), 3u);
    EXPECT_EQ(sheet->views()[0]->gameObject().name(), "IdleBuildingUi");
    EXPECT_NE(Card<IdleBuildingSingleLevelUiView>(1), nullptr);
    EXPECT_EQ(sheet->views()[0]->LinkedEntity(), Building(0, 1, 0));
    EXPECT_EQ(sheet->views()[1]->LinkedEntity(), Building(0, 1, 1));
    EXPECT_NE(Card<IdleDecorationUiView>(2), nullptr);
    // Another area rebuilds the list; the templates already loaded are reused.
    Select(0, 0);
    ASSERT_EQ(sheet->views().size(), 3u);
    EXPECT_EQ(Card<IdleBuildingSingleLevelUiView>(1), nullptr);
    Select(0, 1);
    Select(0, 0);
    // Four selections, three loads. Area 0's third card must be a decoration as well, since an
    // upgrade card would have needed a fourth template.
    EXPECT_EQ(sheet->templateLoads(), 3);  // the building, single-level and decoration cards
    // Deselecting slides the sheet out over half a second.
    game().RemoveIdleAreaSelected();
    Run(1);
    EXPECT_FALSE(sheet->shown());
    auto* panel = sheet->_rectTransform.Get(sheet->gameObject());
    RunSeconds(0.6f);
    EXPECT_NEAR(panel->pivot().y, IdleBuildUiView::HiddenPivotY, 0.01f);
}

TEST_F(IdleBuildSheetTest, TheShownSheetSitsAtTheBottomWithItsCardsOneBelowTheOtherOnTheScreen) {
    Select(0, 0);
    // Runs past the end of the slide, as the corners would otherwise be measured while the panel
    // is still moving.
    RunSeconds(IdleBuildUiView::SlideSeconds + 0.1f);
    ASSERT_TRUE(sheet->shown());
    ASSERT_GE(sheet->views().size(), 3u);
    // Corner 0 serves as the lower left and corner 2 as the upper right, in world units.
    const auto corners = [](const engine::GameObject& object) {
        return static_cast<const engine::RectTransform&>(object.transform()).GetWorldCorners();
    };
    // The panel stands on the bottom edge of the screen's root (20 units up).
    const auto screen = corners(sheet->gameObject());
    const auto panel = corners(sheet->_rectTransform.Get(sheet->gameObject())->gameObject());
    EXPECT_NEAR(panel[0].y - screen[0].y, 20.0f, 0.5f);
    // Every card inside the panel's width, as tall as it is made, below the one before it.
    float above = panel[2].y;
    for (StavoView* card : sheet->views()) {
        const auto c = corners(card->gameObject());
        EXPECT_GE(c[0].x, panel[0].x) << card->gameObject().name();
        EXPECT_LE(c[2].x, panel[2].x) << card->gameObject().name();
        EXPECT_GT(c[2].y - c[0].y, 100.0f) << card->gameObject().name();
        EXPECT_LE(c[2].y, above + 0.5f) << card->gameObject().name();
        above = c[0].y;
    }
    // The list's content spans its cards, so that it scrolls over all of them.
    const auto content = corners(sheet->_areaItemsParent.Get(sheet->gameObject())->gameObject());
    EXPECT_NEAR(content[0].y, above, 0.5f);
}

TEST_F(IdleBuildSheetTest, TheDecorationOrUpgradeListedIsTheOneWhoseNextLevelGivesLeastExperience) {
    GameEntity* decoration = game().GetEntityWithIdleDecoration(0, 0, 0);
    GameEntity* upgrade = game().GetEntityWithIdleIslandUpgrade(0, 0, 0);
    struct Case {
        int decorationExperience, upgradeExperience;
        bool upgradeListed;
    };
    // The lower experience wins and a tie goes to the decoration: 30 against 20 lists the upgrade,
    // 20 against 20 and 10 against 20 the decoration.
    for (const Case& c : {Case{30, 20, true}, Case{20, 20, false}, Case{10, 20, false}}) {
        decoration->ReplaceIdleStructureNextConfig(std::make_shared<IdleStructureConfig>(c.decorationExperience));
        upgrade->ReplaceIdleStructureNextConfig(std::make_shared<IdleStructureConfig>(c.upgradeExperience));
        // The same area is selected in each round, so this also needs a repeated selection to list
        // the cards afresh from the new configs.
        Select(0, 0);
        ASSERT_EQ(sheet->views().size(), 3u);
        EXPECT_EQ(Card<IdleIslandUpgradeUiView>(2) != nullptr, c.upgradeListed)
            << c.decorationExperience << " vs " << c.upgradeExperience;
        EXPECT_EQ(sheet->views()[2]->LinkedEntity(), c.upgradeListed ? upgrade : decoration);
    }
    // The card shows the area's progress over all of them.
    decoration->ReplaceIdleStructureLevel(1);
    Select(0, 0);
    EXPECT_EQ(Label(sheet->views()[2]->gameObject(), Card<IdleIslandUpgradeUiView>(2) ? "LevelCostProgress" : "Level"),
              "1 / 3");
}

TEST_F(IdleBuildSheetTest, WithEverythingBoughtOutTheBonusCardStatesTheIslandsIncomeBonus) {
    // The third structure stands in the other area. It is not needed for this area to be bought
    // out, but its two levels are part of the expected bonus.
    for (GameEntity* s : {game().GetEntityWithIdleDecoration(0, 0, 0), game().GetEntityWithIdleIslandUpgrade(0, 0, 0),
                          game().GetEntityWithIdleDecoration(0, 1, 0)}) {
        s->ReplaceIdleStructureLevel(s->idleStructureMaxLevel().Value);
        s->isIdleStructureMaxed(true);
    }
    Select(0, 0);
    // The bonus card takes the place of the decoration or upgrade, so the count stays at three.
    ASSERT_EQ(sheet->views().size(), 3u);
    auto* hollow = Card<IdleHollowUiView>(2);
    ASSERT_NE(hollow, nullptr);
    // 2 + 1 here and 2 in the island's other area: the income counts all five levels.
    EXPECT_EQ(Label(hollow->gameObject(), "Label"), "All income +25%");
}

TEST_F(IdleBuildSheetTest, ABuildingCardShowsTheNextLevelsIconCappedByTheMaterials) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int i = 0; i < 2; ++i) materials.push_back(std::make_shared<engine::Material>("Standard"));
    // The number of materials sets the cap, not the five thumbnails in the catalog: level 3 asks
    // for icon 4 and gets icon 2.
    config->SetBuildingMaterials(materials);
    struct Case {
        int level;
        const char* icon;
    };
    // Max level 3 with two materials: the icon of level + 1, at most the second.
    for (const Case& c :
         {Case{0, "IdleBuildingThumbnail1"}, Case{1, "IdleBuildingThumbnail2"}, Case{3, "IdleBuildingThumbnail2"}}) {
        Building(0, 0, 0)->ReplaceIdleStructureLevel(c.level);
        Select(0, 0);
        auto* card = Card<IdleBuildingUiView>(0);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(SpriteName(card->_icon.Get(card->gameObject())), c.icon) << "level " << c.level;
    }
    // A single-level building (max level 0) still shows its first icon, its bar full.
    Select(0, 1);
    auto* single = Card<IdleBuildingSingleLevelUiView>(1);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(SpriteName(single->_icon.Get(single->gameObject())), "IdleBuildingThumbnail1");
    // Level over max level would be 0 / 0 here, so a full bar cannot come from that division.
    EXPECT_FLOAT_EQ(single->_levelProgress.Get(single->gameObject())->fillAmount(), 1.0f);
}

TEST_F(IdleBuildSheetTest, BuyingWithoutCoinsSlidesTheNoticeUpAndWithCoinsRequestsTheLevel) {
    Select(0, 0);
    auto* card = Card<IdleBuildingUiView>(0);
    ASSERT_NE(card, nullptr);
    GameEntity* building = Building(0, 0, 0);
    EXPECT_EQ(Label(card->gameObject(), "Label"), std::to_string(building->idleCurrencyCosts().Value));
    auto* notice = card->_notEnoughCoins.Get(card->gameObject());
    auto& rect = static_cast<engine::RectTransform&>(notice->transform());
    // Taken before the first tap, because the notice moves and the later positions are all
    // measured from here.
    const engine::Vector2 rest = rect.anchoredPosition();
    card->Buy();
    EXPECT_FALSE(building->doIdleBuyStructureUpgrade());
    // No frame has run since the tap: Buy itself puts the notice at its starting point below, from
    // where it rises.
    EXPECT_NEAR(rect.anchoredPosition().y, rest.y - IdleBuildingUiView::NoticeRise, 0.01f);
    RunSeconds(0.3f);
    EXPECT_NEAR(rect.anchoredPosition().y, rest.y, 0.01f);
    EXPECT_NEAR(notice->alpha(), 1.0f, 0.01f);
    RunSeconds(1.0f);
    card->Buy();  // a second tap starts it again from below
    EXPECT_NEAR(rect.anchoredPosition().y, rest.y - IdleBuildingUiView::NoticeRise, 0.01f);
    RunSeconds(2.5f);
    EXPECT_NEAR(notice->alpha(), 0.0f, 0.01f);
    EXPECT_FALSE(card->noticeShowing());

    // The very first building of the game, bought at level 0, also asks for the short first cooldown.
    Give(building->idleCurrencyCosts().Value);
    card->Buy();
    EXPECT_TRUE(building->doIdleBuyStructureUpgrade());
    EXPECT_TRUE(game().isIdleFirstCooldown());
    Run(1);
    // Cleared by hand, so that the second purchase, now from a higher level, would be caught if it
    // asked for the short cooldown again.
    game().isIdleFirstCooldown(false);
    Select(0, 0);
    card = Card<IdleBuildingUiView>(0);
    // The price is read again because it belongs to the next level, which the first purchase has
    // changed.
    Give(building->idleCurrencyCosts().Value);
    card->Buy();
    EXPECT_TRUE(building->doIdleBuyStructureUpgrade());
    EXPECT_FALSE(game().isIdleFirstCooldown());
}

TEST_F(IdleBuildSheetTest, WatchedVideosCountTowardDecorationsAndBuyUpgradesOnlyWhileUpgradable) {
    GameEntity* decoration = game().GetEntityWithIdleDecoration(0, 0, 0);
    // The component may be absent before the first video, which counts as zero watched.
    const int watched = decoration->hasIdleStructureAdsWatched() ? decoration->idleStructureAdsWatched().Value : 0;
    IdleDecorationUiView::OnVideoWatched(*decoration);
    EXPECT_EQ(decoration->idleStructureAdsWatched().Value, watched + 1);

    GameEntity* upgrade = game().GetEntityWithIdleIslandUpgrade(0, 0, 0);
    // The refusal is tested first: once the request flag is set, it could no longer show that a
    // video was ignored.
    upgrade->isIdleStructureUpgradable(false);
    IdleIslandUpgradeUiView::OnVideoWatched(*upgrade);
    EXPECT_FALSE(upgrade->doIdleBuyStructureUpgrade());
    upgrade->isIdleStructureUpgradable(true);
    IdleIslandUpgradeUiView::OnVideoWatched(*upgrade);
    EXPECT_TRUE(upgrade->doIdleBuyStructureUpgrade());
}

TEST_F(IdleBuildSheetTest, CardsLeaveNoListenerOnTheirStructuresOnceTheWorldCloses) {
    // Two selections cover both ways a card goes away: area 0's cards are replaced by another
    // list, area 1's are still listed when the world closes.
    Select(0, 0);
    Select(0, 1);
    Request(false);
    Run(4);
    for (GameEntity* building : {Building(0, 0, 0), Building(0, 1, 0), Building(0, 1, 1)}) {
        EXPECT_FALSE(building->hasIdleStructureNextConfigListener());
        EXPECT_FALSE(building->hasIdleCurrencyCostsListener());
    }
    EXPECT_FALSE(game().GetEntityWithIdleDecoration(0, 1, 0)->hasIdleStructureAdsWatchedListener());
}

}  // namespace
}  // namespace corvane::idle_test
