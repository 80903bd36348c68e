// The islands on screen: the island, area and structure views linked to their entities, the structures'
// models and level-up show, the building hint, the collect bubbles and the next island's sign.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "IdleViewsFixture.hpp"
#include "engine/Console.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/MeshShapes.hpp"
#include "engine/world/TextMesh.hpp"
#include "idle/views/IdleAreaView.hpp"
#include "idle/views/IdleAreaWorldUiView.hpp"
#include "idle/views/IdleBuildingAssetView.hpp"
#include "idle/views/IdleBuildingView.hpp"
#include "idle/views/IdleDecorationView.hpp"
#include "idle/views/IdleIslandLevelUnlockView.hpp"
#include "idle/views/IdleIslandUnlockView.hpp"
#include "idle/views/IdleIslandUpgradeView.hpp"
#include "idle/views/IdleIslandPrefabs.hpp"
#include "idle/views/IdleIslandView.hpp"
#include "idle/views/IdleSceneMeshes.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/assets/catalogs/IdleAddressableAssetsCatalog.hpp"
#include "tween/Tweens.hpp"
#include "ui/label/UiLabel.hpp"

namespace corvane::idle_test {
namespace {

// Opens the idle world and follows its views through the entities they are linked to. A test
// changes components, the wallet or the clock, or taps a view, runs frames, and then checks the
// models, bubbles, signs and camera target. The fixture only prepares the catalog and config; each
// test opens the world itself, so that it can still change what the views read on opening. Lookups
// go from an entity to its view, and views have to be looked up again after the world is closed
// and reopened.
class IdleIslandViewsTest : public IdleViewsFixture {
protected:
    // Leaves the world closed, unlike the build sheet's fixture: several tests still set colours,
    // materials, looks or completed levels before they call OpenWorld.
    void SetUp() override {
        IdleViewsFixture::SetUp();
        config->SetIslandUnlockViews(
            {{IdleIslandUnlockType::Level, engine::AssetReference("Idle/IdleIslandUnlockLevel")},
             {IdleIslandUnlockType::ComingSoon, engine::AssetReference("Idle/IdleIslandUnlockComingSoon")}});
        // The catalog's per-level models, shaped like the test's islands.
        IdleCatalogDecoration decoration{
            {engine::AssetReference("Idle/IdleDecoration1"), engine::AssetReference("Idle/IdleDecoration2")}, {}};
        IdleCatalogIslandUpgrade upgrade{{engine::AssetReference("Idle/IdleIslandUpgrade1")}, {}};
        IdleCatalogArea first{{}, {decoration}, {upgrade}};
        IdleCatalogArea plain{{}, {decoration}, {}};
        catalogs->Idle.Islands = {{{first, plain}}, {{plain}}, {{{}}}};
    }

    // Null when the island does not exist, has no view or has a view of another type. The loop
    // over all islands' meshes relies on this to stop after the last one.
    IdleIslandView* IslandView(int i) {
        GameEntity* island = Island(i);
        return island != nullptr && island->hasView() ? dynamic_cast<IdleIslandView*>(island->view().Value) : nullptr;
    }
    // Searches the scene's objects for the view linked to the entity, so it needs no reference
    // from the entity back to the view. The first match is returned, null if there is none.
    template <class T>
    T* ViewOf(GameEntity* entity) {
        for (T* view : engine::GameObject::FindObjectsOfType<T>(true))
            if (view->LinkedEntity() == entity) return view;
        return nullptr;
    }
    IdleBuildingView* BuildingView(int i, int a, int b) { return ViewOf<IdleBuildingView>(Building(i, a, b)); }
    IdleAreaWorldUiView* Bubble(int i, int a) { return ViewOf<IdleAreaWorldUiView>(Area(i, a)); }
    std::string Label(engine::GameObject& under, const char* name) {
        for (UiLabel* label : under.GetComponentsInChildren<UiLabel>(true))
            if (label->gameObject().name() == name) return label->Text();
        return "<none>";
    }
    std::string VisualsName(IdleStructureView* view) {
        return view != nullptr && view->Visuals() != nullptr ? view->Visuals()->name() : "<none>";
    }
    // Buys the next level of a building as its card does.
    void BuyLevel(int i, int a, int b) {
        GameEntity* building = Building(i, a, b);
        Give(building->idleCurrencyCosts().Value);
        building->doIdleBuyStructureUpgrade(true);
        Run(1);
    }
};

TEST_F(IdleIslandViewsTest, OpeningLinksEveryIslandAreaAndStructureWhereItStands) {
    OpenWorld();
    int areas = 0, structures = 0;
    for (int i = 0; i < 3; ++i) {
        IdleIslandView* island = IslandView(i);
        ASSERT_NE(island, nullptr) << "island " << i;
        areas += island->linkedAreas();
        structures += island->linkedStructures();
    }
    // Two areas on island 0 and one on each of the other two.
    EXPECT_EQ(areas, 4);
    // Island 0: 2 + 1 + 1 and 2 + 1; island 1: 1 + 1; island 2: 1.
    EXPECT_EQ(structures, 10);
    // The systems see the structures and areas where the views put them: the islands side by side along x.
    // Island 0's two areas lie either side of its centre, island 1's one area at its centre.
    EXPECT_NEAR(Area(1, 0)->position3().Value.x - Area(0, 0)->position3().Value.x,
                IdleIslandPrefabs::IslandSpacing + IdleIslandPrefabs::AreaSpacing * 0.5f, 0.01f);
    const float first = Building(0, 0, 0)->position3().Value.x;
    // Less than half the distance between two areas, so the building is nearer to its own area
    // than to the neighbouring one.
    EXPECT_LT(std::abs(first - Area(0, 0)->position3().Value.x), IdleIslandPrefabs::AreaSpacing * 0.5f);
    EXPECT_NEAR(Area(0, 1)->position3().Value.x - Area(0, 0)->position3().Value.x, IdleIslandPrefabs::AreaSpacing,
                0.01f);
    EXPECT_GT(game().idleIslandCameraLine().MaxX, first);
    // Buildings at level 0 show the empty lot at once, decorations and upgrades at level 0 nothing.
    EXPECT_EQ(VisualsName(BuildingView(0, 0, 0)), "IdleBuilding0");
    // Opening the world puts the models up without the level-up show, which is kept for changes of
    // level while it is open.
    EXPECT_FALSE(BuildingView(0, 0, 0)->showPlaying());
    EXPECT_TRUE(BuildingView(0, 0, 0)->squashing());
    EXPECT_EQ(VisualsName(ViewOf<IdleDecorationView>(game().GetEntityWithIdleDecoration(0, 0, 0))), "<none>");
}

// Index 0 is the empty lot, and levels from 1 up follow (level - 1) % looks + 1: with 5 looks,
// level 6 gives 5 % 5 + 1 = 1 and level 10 gives 9 % 5 + 1 = 5. Negative levels count as the lot.
// With no looks there is nothing to divide by, and the level comes back unchanged.
TEST(IdleBuildingLookTest, LevelsPastTheLooksCycleThroughThemAfterTheEmptyLot) {
    struct Case {
        int level, looks, expected;
    };
    for (const Case& c : {Case{0, 5, 0}, Case{1, 5, 1}, Case{4, 5, 4}, Case{5, 5, 5}, Case{6, 5, 1}, Case{10, 5, 5},
                          Case{11, 5, 1}, Case{-3, 5, 0}, Case{3, 0, 3}})
        EXPECT_EQ(IdleBuildingView::VisualIndex(c.level, c.looks), c.expected)
            << "level " << c.level << " of " << c.looks;
}

TEST_F(IdleIslandViewsTest, ABuildingColoursItsBodyByAreaAndIsland) {
    config->SetMaxBuildingVisuals(5);
    OpenWorld();
    BuyLevel(0, 1, 0);
    // Lets the level-up show finish, so the model examined is the one that stays.
    RunSeconds(2.0f);
    IdleBuildingView* view = BuildingView(0, 1, 0);
    ASSERT_NE(view->Visuals(), nullptr);
    EXPECT_EQ(view->Visuals()->name(), "IdleBuilding1");
    auto* asset = view->Visuals()->GetComponent<IdleBuildingAssetView>();
    ASSERT_NE(asset, nullptr);
    engine::Renderer* body = asset->RendererToColor.Get(*view->Visuals());
    ASSERT_NE(body, nullptr);
    // No colours configured: transparent black, as the colour list is empty.
    EXPECT_EQ(body->propertyBlock().GetColor("_Color"), engine::Color(0, 0, 0, 0));
}

// The backend draws one instanced call per mesh and texture with each renderer's colour beside it, so the
// islands' parts must share their geometry: a copy per structure would cost a draw call per structure.
TEST_F(IdleIslandViewsTest, StructuresOfOneLookShareTheirMeshesAndMaterialAndDifferOnlyInColour) {
    // Five looks keep level 3 clear of the cycling, so both buildings end on look 3.
    config->SetMaxBuildingVisuals(5);
    const engine::Color red(1, 0, 0), green(0, 1, 0);
    config->SetBuildingColors({red, green});
    config->SetBuildingMaterials({IdleSceneMeshes::Colored(engine::Color::white())});
    OpenWorld();
    // Both buildings are raised by the same three levels, one in each area, so that only the area
    // differs between them.
    for (int level = 0; level < 3; ++level) {
        BuyLevel(0, 0, 0);
        BuyLevel(0, 1, 0);
    }
    game().GetEntityWithIdleDecoration(0, 0, 0)->ReplaceIdleStructureLevel(2);
    game().GetEntityWithIdleDecoration(0, 1, 0)->ReplaceIdleStructureLevel(2);
    Run(1);
    // The last level-up shows have to end first; until then the models from before may still be
    // standing.
    RunSeconds(2.5f);

    // The same look in two areas: the same mesh for each part, one material, the area's colour in the block.
    IdleBuildingView* first = BuildingView(0, 0, 0);
    IdleBuildingView* second = BuildingView(0, 1, 0);
    ASSERT_EQ(VisualsName(first), "IdleBuilding3");
    ASSERT_EQ(VisualsName(second), "IdleBuilding3");
    const auto firstParts = first->Visuals()->GetComponentsInChildren<engine::MeshFilter>(true);
    const auto secondParts = second->Visuals()->GetComponentsInChildren<engine::MeshFilter>(true);
    // The parts are paired by position below, which needs lists of equal length. The names are
    // compared as well, to make sure like is held against like.
    ASSERT_EQ(firstParts.size(), secondParts.size());
    ASSERT_FALSE(firstParts.empty());
    for (std::size_t k = 0; k < firstParts.size(); ++k) {
        EXPECT_EQ(firstParts[k]->gameObject().name(), secondParts[k]->gameObject().name());
        // Identity is what counts: two meshes of the same shape but separate objects would fail
        // here.
        EXPECT_EQ(firstParts[k]->sharedMesh(), secondParts[k]->sharedMesh()) << firstParts[k]->gameObject().name();
    }
    engine::Renderer* firstBody =
        first->Visuals()->GetComponent<IdleBuildingAssetView>()->RendererToColor.Get(*first->Visuals());
    engine::Renderer* secondBody =
        second->Visuals()->GetComponent<IdleBuildingAssetView>()->RendererToColor.Get(*second->Visuals());
    ASSERT_NE(firstBody, nullptr);
    ASSERT_NE(secondBody, nullptr);
    EXPECT_EQ(firstBody->sharedMaterial(), secondBody->sharedMaterial());
    // The area's index picks the colour: area 0 takes the first in the list, area 1 the second.
    EXPECT_EQ(firstBody->propertyBlock().GetColor("_Color"), red);
    EXPECT_EQ(secondBody->propertyBlock().GetColor("_Color"), green);

    // Over the open world, lots, buildings, groves and ground all draw the engine's shared shapes: the
    // meshes in use do not grow with what is built.
    std::vector<std::shared_ptr<engine::Mesh>> shapes;
    // The parts are matched against these by pointer, so loading a shape by name has to return the
    // very mesh the parts draw.
    for (const std::string& name : engine::MeshShapes::Names())
        shapes.push_back(engine::Resources::Load<engine::Mesh>(name));
    int parts = 0;
    for (int i = 0; IslandView(i) != nullptr; ++i)
        for (engine::MeshFilter* part : IslandView(i)->gameObject().GetComponentsInChildren<engine::MeshFilter>(true)) {
            ++parts;
            EXPECT_NE(std::find(shapes.begin(), shapes.end(), part->sharedMesh()), shapes.end())
                << "island " << i << ": " << part->gameObject().name() << " has a mesh of its own";
        }
    // Keeps the loop from passing on too little: it must have met more parts than the two
    // buildings have between them.
    EXPECT_GT(parts, 2 * static_cast<int>(firstParts.size()));
}

TEST_F(IdleIslandViewsTest, ALevelUpClosesTheSheetFliesThereGrowsTheModelInAndReopens) {
    OpenWorld();
    game().ReplaceIdleAreaSelected(0, 0);
    Run(1);
    IdleBuildingView* view = BuildingView(0, 0, 0);
    // A reference that turns null when its object is destroyed. A plain pointer could not show
    // that the lot is gone.
    engine::ObjectRef<engine::GameObject> lot(view->Visuals());
    BuyLevel(0, 0, 0);
    EXPECT_TRUE(view->showPlaying());
    // The selection is dropped in the frame the level changes, which closes the sheet and leaves
    // the view free for the camera's flight.
    EXPECT_FALSE(game().hasIdleAreaSelected());
    RunSeconds(0.2f);
    ASSERT_TRUE(game().hasIdleCameraTargetPosition());
    EXPECT_TRUE(game().idleCameraTargetPosition().OverwriteFreeTransform);
    // The new model waits hidden for the pause while the lot still stands.
    ASSERT_NE(view->Visuals(), nullptr);
    // Visuals already names the new model here, though it is the old one that can be seen.
    EXPECT_FALSE(view->Visuals()->activeSelf());
    EXPECT_NE(lot.get(), nullptr);
    // Now 1.2 s into the show: the pause is over and the two models have changed places.
    RunSeconds(1.0f);
    EXPECT_EQ(lot.get(), nullptr);
    EXPECT_TRUE(view->Visuals()->activeSelf());
    RunSeconds(1.0f);
    EXPECT_FALSE(view->showPlaying());
    // The sheet reopens on the area (and the camera goes back to it).
    ASSERT_TRUE(game().hasIdleAreaSelected());
    EXPECT_EQ(game().idleAreaSelected().AreaIndex, 0);
    EXPECT_TRUE(view->squashing());
}

TEST_F(IdleIslandViewsTest, ASecondLevelChangeEndsTheFirstShowAndItsOldModel) {
    OpenWorld();
    IdleBuildingView* view = BuildingView(0, 0, 0);
    engine::ObjectRef<engine::GameObject> lot(view->Visuals());
    BuyLevel(0, 0, 0);
    // The level 1 model, still hidden. For the second show it is the old model, to be removed when
    // that show's pause ends.
    engine::ObjectRef<engine::GameObject> firstNew(view->Visuals());
    // Half a second falls within the first show's pause, so the second purchase interrupts it
    // before its model was ever shown.
    RunSeconds(0.5f);
    BuyLevel(0, 0, 0);
    // The first show is gone with the model from before it; its unshown model stays until the new pause ends.
    EXPECT_EQ(lot.get(), nullptr);
    EXPECT_TRUE(view->showPlaying());
    // The first show would have been 0.8 s old by now, but the second is only 0.3 s into a pause
    // of its own.
    RunSeconds(0.3f);
    EXPECT_NE(firstNew.get(), nullptr);
    RunSeconds(1.0f);
    EXPECT_EQ(firstNew.get(), nullptr);
    EXPECT_EQ(view->Visuals()->name(), "IdleBuilding2");
    EXPECT_TRUE(view->Visuals()->activeSelf());
}

TEST_F(IdleIslandViewsTest, ADecorationShowsNothingAtZeroAndGrowsItsPartsIn) {
    OpenWorld();
    GameEntity* decoration = game().GetEntityWithIdleDecoration(0, 0, 0);
    auto* view = ViewOf<IdleDecorationView>(decoration);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Visuals(), nullptr);
    // Set directly, without a purchase: the view follows the level itself, whatever changed it.
    decoration->ReplaceIdleStructureLevel(1);
    Run(1);
    ASSERT_NE(view->Visuals(), nullptr);
    EXPECT_EQ(view->Visuals()->name(), "IdleDecoration1");
    // Just past the pause, early enough to catch the parts while they are still small.
    RunSeconds(1.1f);
    // Every part starts from nothing once the pause is over.
    for (engine::Transform* part : view->Visuals()->transform().children())
        EXPECT_LT(part->localScale().x, 0.5f) << part->gameObject().name();
    RunSeconds(1.0f);
    for (engine::Transform* part : view->Visuals()->transform().children())
        EXPECT_NEAR(part->localScale().x, 1.0f, 0.01f) << part->gameObject().name();
}

TEST_F(IdleIslandViewsTest, TheBuildHintShowsOnlyForAnAffordableOpenLot) {
    OpenWorld();
    IdleBuildingView* view = BuildingView(0, 0, 0);
    EXPECT_FALSE(view->hintVisible());
    GameEntity* building = Building(0, 0, 0);
    const int cost = building->idleCurrencyCosts().Value;
    Give(cost);
    // No frame has run since the coins came in, so the hint answers to the wallet's change at
    // once. Having exactly the price is enough.
    EXPECT_TRUE(view->hintVisible());
    auto* hint = view->_hintView.Get(view->gameObject());
    ASSERT_NE(hint, nullptr);
    RunSeconds(0.3f);
    EXPECT_NEAR(hint->alpha(), 1.0f, 0.01f);
    // One coin below the price is enough to withdraw the hint.
    ASSERT_TRUE(backend->wallet().TryTakeCurrency("GC", 1));
    EXPECT_FALSE(view->hintVisible());
    // hintVisible changes at once, while the alpha follows: still above 0.2 after 0.1 s, gone
    // after 0.25 s.
    RunSeconds(0.1f);
    EXPECT_GT(hint->alpha(), 0.2f);
    RunSeconds(0.15f);
    EXPECT_NEAR(hint->alpha(), 0.0f, 0.01f);
    // Built, the lot no longer invites, however rich the player.
    Give(1000000);
    building->doIdleBuyStructureUpgrade(true);
    Run(1);
    EXPECT_FALSE(view->hintVisible());
}

TEST(IdleBubbleTimeTest, RemainingTimeReadsHoursMinutesSecondsWithoutDays) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // 26 hours read as 02:00:00 because whole days are dropped, 3661 seconds as 01:01:01, and a
    // time already past as zero.
    for (const Case& c : {Case{89, "00:01:29"}, Case{26 * 3600, "02:00:00"}, Case{0, "00:00:00"}, Case{-5, "00:00:00"},
                          Case{3600 + 61, "01:01:01"}}) {
        // Eight characters of text and the terminating zero.
        std::array<char, 9> out{};
        IdleAreaWorldUiView::FormatRemaining(c.seconds, out);
        EXPECT_STREQ(out.data(), c.text) << c.seconds;
    }
}

TEST_F(IdleIslandViewsTest, TheBubbleCountsDownAfterACollectAndFillsUp) {
    OpenWorld();
    GameEntity* area = Area(0, 1);  // a cooldown of 120 s
    area->ReplaceIdleAreaCurrencyGain(25);
    Run(1);
    IdleAreaWorldUiView* bubble = Bubble(0, 1);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(Label(bubble->gameObject(), "Amount"), "+25");
    // The two times span the cooldown: the bar runs from the last collect to the collect time,
    // here 120 s.
    area->ReplaceIdleLastCollected(Now());
    area->ReplaceIdleCollectTime(engine::DateTime(now + 120 * Second, engine::DateTimeKind::Utc));
    Run(1);
    // Moves the clock; the frames run next only let the bubble refresh. 30 of 120 s gone leaves 90
    // s, shown as 00:01:30, and fills the bar to 30 / 120 = 0.25.
    Advance(30);
    RunSeconds(1.0f);
    EXPECT_EQ(Label(bubble->gameObject(), "RemainingTime"), "00:01:30");
    auto* fill = bubble->_progress.Get(bubble->gameObject());
    EXPECT_NEAR(fill->fillAmount(), 0.25f, 0.01f);
    // 230 s in all, well past the 120: the time stops at zero, the bar at full, and the bubble no
    // longer ticks.
    Advance(200);
    RunSeconds(1.0f);
    EXPECT_EQ(Label(bubble->gameObject(), "RemainingTime"), "00:00:00");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_FALSE(bubble->ticking());
}

TEST_F(IdleIslandViewsTest, TappingABubbleCollectsWhenReadyAndOtherwiseShowsTheTime) {
    OpenWorld();
    GameEntity* area = Area(0, 0);
    IdleAreaWorldUiView* bubble = Bubble(0, 0);
    area->isIdleAreaReadyToCollect(false);
    Run(1);
    bubble->Tap();
    EXPECT_FALSE(area->doIdleAreaCollect());
    auto* panel = bubble->_remainingTimeCanvasGroup.Get(bubble->gameObject());
    // The panel is fully shown 0.3 s after the tap and has faded out again by 1.5 s, without a
    // second tap.
    RunSeconds(0.3f);
    EXPECT_NEAR(panel->alpha(), 1.0f, 0.01f);
    RunSeconds(1.2f);
    EXPECT_NEAR(panel->alpha(), 0.0f, 0.01f);

    area->isIdleAreaReadyToCollect(true);
    // The tap leaves its request on the area at once, along with the bubble's position as the
    // place the coins come from.
    bubble->Tap();
    EXPECT_TRUE(area->doIdleAreaCollect());
    ASSERT_TRUE(area->hasCurrencySourceWorld());
    EXPECT_NEAR(area->currencySourceWorld().Value.x, bubble->transform().position().x, 0.001f);
}

TEST_F(IdleIslandViewsTest, TappingAreasSelectsSwitchesAndDeselectsAndHidesTheBubbles) {
    OpenWorld();
    Area(0, 0)->ReplaceIdleAreaCurrencyGain(10);
    // An area that yields nothing has no bubble, which must still hold after the selection ends.
    Area(0, 1)->ReplaceIdleAreaCurrencyGain(0);
    Run(1);
    EXPECT_TRUE(Bubble(0, 0)->visible());
    EXPECT_FALSE(Bubble(0, 1)->visible());
    auto* first = ViewOf<IdleAreaView>(Area(0, 0));
    auto* second = ViewOf<IdleAreaView>(Area(0, 1));
    first->Tap();
    Run(1);
    ASSERT_TRUE(game().hasIdleAreaSelected());
    EXPECT_EQ(game().idleAreaSelected().AreaIndex, 0);
    EXPECT_FALSE(Bubble(0, 0)->visible());
    // Tapping another area moves the selection straight to it; tapping the selected one again,
    // below, ends it and drops the camera's target.
    second->Tap();
    Run(1);
    EXPECT_EQ(game().idleAreaSelected().AreaIndex, 1);
    second->Tap();
    Run(1);
    EXPECT_FALSE(game().hasIdleAreaSelected());
    EXPECT_FALSE(game().hasIdleCameraTargetPosition());
    EXPECT_TRUE(Bubble(0, 0)->visible());
    EXPECT_FALSE(Bubble(0, 1)->visible());
}

TEST_F(IdleIslandViewsTest, TheAreaMarksWhenOneOfItsBuildingsCanBeBought) {
    OpenWorld();
    auto* area = ViewOf<IdleAreaView>(Area(0, 0));
    EXPECT_FALSE(area->actionRequired());
    // The price of the second building: one affordable building is enough to mark the area, and no
    // frame is needed for it.
    Give(Building(0, 0, 1)->idleCurrencyCosts().Value);
    EXPECT_TRUE(area->actionRequired());
    // Another area's building does not mark this one.
    EXPECT_FALSE(ViewOf<IdleAreaView>(Area(1, 0))->actionRequired());
}

TEST_F(IdleIslandViewsTest, TheNextIslandsSignCountsTheLevelInPlayAndTheLastIsComingSoon) {
    OpenWorld();
    IdleIslandUnlockView* sign = IslandView(0)->unlockView();
    // Checked with a dynamic_cast first, since the static_cast below is only valid for a level
    // sign.
    ASSERT_NE(dynamic_cast<IdleIslandLevelUnlockView*>(sign), nullptr);
    // The sign belongs to island 0's view but speaks for the island it leads to.
    EXPECT_EQ(sign->LinkedEntity(), Island(1));
    auto* text = static_cast<IdleIslandLevelUnlockView*>(sign)->_levelRequirementsText.Get(sign->gameObject());
    ASSERT_NE(text, nullptr);
    // Seven completed levels put the eighth in play, so the sign reads 8/10. Only that part is
    // searched for, leaving the wording around it free.
    game().ReplaceCompletedLevels(7);
    Run(1);
    EXPECT_NE(text->text().find("8/10"), std::string::npos) << text->text();
    game().ReplaceCompletedLevels(8);
    Run(1);
    EXPECT_NE(text->text().find("9/10"), std::string::npos) << text->text();
    // After the last island: the coming-soon sign, unlinked; island 2 is coming soon too.
    IdleIslandUnlockView* last = IslandView(2)->unlockView();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(dynamic_cast<IdleIslandLevelUnlockView*>(last), nullptr);
    EXPECT_FALSE(last->linked());
    EXPECT_EQ(dynamic_cast<IdleIslandLevelUnlockView*>(IslandView(1)->unlockView()), nullptr);
}

TEST_F(IdleIslandViewsTest, AnIslandOpeningPlaysItsSignsShowOnceEvenWhenTheWorldWasClosed) {
    // Opened while the world was closed: the show waits for the next visit.
    game().ReplaceCompletedLevels(9);
    Run(2);
    ASSERT_TRUE(Island(1)->isIdleIslandUnlocked());
    OpenWorld();
    IdleIslandUnlockView* sign = IslandView(0)->unlockView();
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->showPlaying());
    // By now the camera is on its way to the opening island; its target is given up again when the
    // show ends.
    RunSeconds(0.5f);
    EXPECT_TRUE(game().hasIdleCameraTargetPosition());
    RunSeconds(3.0f);
    EXPECT_FALSE(sign->showPlaying());
    EXPECT_FALSE(sign->gameObject().activeSelf());
    // Kept on the island's entity, which outlives the views, so the next visit knows the show has
    // been played.
    EXPECT_TRUE(Island(1)->isIdleIslandUnlockSeen());
    EXPECT_FALSE(game().hasIdleCameraTargetPosition());

    Request(false);
    Run(4);
    OpenWorld();
    // The views are built anew on each opening, so the earlier pointer no longer applies.
    sign = IslandView(0)->unlockView();
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->showPlaying());
    EXPECT_FALSE(sign->gameObject().activeSelf());
}

TEST_F(IdleIslandViewsTest, OpeningAndClosingTenTimesLeavesNothingBehind) {
    // One full round before counting, so that what is created once on first use is not taken for
    // something left behind.
    OpenWorld();
    Request(false);
    Run(4);
    const std::size_t entities = game().GetEntities().size();
    const int tweens = tween::Tweens::ActiveCount();
    for (int round = 0; round < 10; ++round) {
        OpenWorld();
        BuyLevel(0, 0, 1);
        // Closes the world in the middle of the level-up show, when its tweens and both models
        // still exist.
        RunSeconds(0.5f);
        Request(false);
        Run(4);
    }
    // Gives tweens that were still running time to end before they are counted.
    RunSeconds(1.0f);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<IdleStructureView>(true).size(), 0u);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<IdleAreaView>(true).size(), 0u);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<IdleIslandUnlockView>(true).size(), 0u);
    EXPECT_LE(game().GetEntities().size(), entities);
    EXPECT_LE(tween::Tweens::ActiveCount(), tweens);
    // The structures live on while their views are gone, so a listener still on one would refer to
    // a destroyed view.
    for (GameEntity* structure : game().GetGroup(GameMatcher::IdleStructureLevel()).GetEntities()) {
        EXPECT_FALSE(structure->hasIdleStructureLevelListener());
        EXPECT_FALSE(structure->hasIdleStructureConfigListener());
        EXPECT_FALSE(structure->hasIdleStructureUpgradableListener());
    }
    for (GameEntity* area : game().GetGroup(GameMatcher::IdleArea()).GetEntities()) {
        EXPECT_FALSE(area->hasIdleLastCollectedListener());
        EXPECT_FALSE(area->hasAnyIdleStructureUpgradableListener());
    }
}

TEST_F(IdleIslandViewsTest, AMissingLookIsReportedOnceAndTheWorldStillOpens) {
    // Entry 0 is the look of the empty lot, which buildings at level 0 ask for. It has to be
    // replaced before the world opens.
    catalogs->Idle.BuildingRefs[0] = engine::AssetReference("Idle/NoSuchLot");
    OpenWorld();
    Request(false);
    Run(4);
    // The second opening needs the same missing look again, yet the count below must stay at one.
    OpenWorld();
    int reports = 0;
    for (const std::string& line : engine::Console::Captured(engine::LogChannel::Error))
        if (line.find("Idle/NoSuchLot") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
    // The building does without a model, and the islands after it are still set up.
    EXPECT_EQ(VisualsName(BuildingView(0, 0, 0)), "<none>");
    EXPECT_NE(IslandView(1), nullptr);
}

}  // namespace
}  // namespace corvane::idle_test
