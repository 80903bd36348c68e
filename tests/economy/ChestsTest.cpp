/*
 * Checks when a chest comes due after a level and what opening one in the popup gives. The fixture
 * lays skin settings, an active game and a selected skin over the coin fixture; a test adds its
 * skins, calls Start, and then either builds a popup by hand or lets the view system make it.
 * Taps, button clicks and scripted video answers go in at one end, and the results are read from
 * the wallet, the skin entities and the recorded events. Skins have to be added before the popup
 * is built, because the best reward is picked as it is shown.
 */
#include "economy/CoinsFixture.hpp"

#include <optional>
#include <set>

#include "engine/Random.hpp"
#include "engine/input/KeyInput.hpp"
#include "engine/input/PointerEventData.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Sprite.hpp"
#include "meta/chests/BestRewardView.hpp"
#include "meta/chests/ChestContentView.hpp"
#include "meta/chests/ChestSystem.hpp"
#include "meta/chests/ChestView.hpp"
#include "meta/chests/ChestsFeature.hpp"
#include "meta/chests/ChestsPopupView.hpp"
#include "meta/chests/CoinRewardView.hpp"
#include "meta/chests/OpenChestPopupSystem.hpp"
#include "meta/chests/SkinRewardView.hpp"
#include "meta/skins/PrefabSkinConfig.hpp"
#include "meta/skins/SkinService.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/types/SkinData.hpp"
#include "puzzleui/ScriptedAds.hpp"
#include "services/debug/DebugOptionsRegistry.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/UiButton.hpp"

namespace corvane::economy_test {
namespace {

// The type is the same "Placeable" that the fixture selects at the start, so unlocking such a skin
// can replace that selection. The icon is a bare pointer and must be kept alive elsewhere.
class ChestSkin : public SkinData {
public:
    ChestSkin(std::string id, SkinUnlockType way, engine::Sprite* icon) {
        Id = std::move(id);
        UnlockType = way;
        Icon = icon;
    }
    std::string Type() const override { return "Placeable"; }
};

// The currency feature with the chests beside it, skin settings with chests on the 3rd completed level and every
// 2nd after it holding 10 coins each, the puzzle as the active game, and skin entities a test adds.
class Chests : public CoinsFixture {
protected:
    // Both catalogues list the flying coin again beside the popup, so they are complete whether or
    // not a new read keeps the base fixture's entries.
    void SetUp() override {
        CoinsFixture::SetUp();
        const nlohmann::json catalog = {
            {"assets",
             {{{"address", "Currency/FlyingCurrency"}, {"name", "FlyingCurrency"}, {"kind", "prefab"}},
              {{"address", "Chests/ChestsPopup"}, {"name", ChestsPopupView::PrefabName}, {"kind", "prefab"}}}}};
        ASSERT_TRUE(engine::Addressables::LoadCatalogFromJson(catalog, "."));
        engine::Addressables::RegisterUiPrefab(ChestsPopupView::PrefabName, ChestsPopupView::BuildPrefab);
        catalogs->Read(nlohmann::json{{"Currency", {{"FlyingCurrencyRef", "Currency/FlyingCurrency"}}},
                                      {"Chests", {{"ChestsPopupRef", "Chests/ChestsPopup"}}}});
        Settings({});
        // The context is handed the address of the settings, so a later call of Settings acts on
        // the running systems without replacing the component.
        contexts->config->ReplaceSkinConfig(&skinSettings);
        AppEntity* active = contexts->app->CreateEntity();
        active->AddGame("Qor", nullptr);
        active->isActiveGame(true);
        // A fixed seed makes the draws come out the same in every run. This is a separate
        // generator from the one the base fixture sets for views.
        RandomService::Game = std::make_shared<RandomService>(11);
        game().ReplaceLevelType("Normal");
        GameEntity* selection = game().CreateEntity();
        selection->AddSkinSelected("Placeable", "Default", "Startup");
    }

    // Each call starts again from these defaults, so changes from an earlier call are lost. That
    // is why a test that wants two changes together has to pass both at once.
    void Settings(const nlohmann::json& changes) {
        nlohmann::json data = {{"ChestLevelStart", 3},
                               {"ChestLevelInterval", 2},
                               {"ChestMinCurrency", 10},
                               {"ChestMaxCurrency", 11},
                               {"ChestWithoutSkinsEnabled", false}};
        for (const auto& [key, value] : changes.items()) data[key] = value;
        PrefabSkinConfig::Read(skinSettings, data);
    }

    // Every skin gets a sprite of its own, so comparing icon pointers tells which skin a view
    // shows. The order decides which locked skin is offered first.
    GameEntity& AddSkin(const std::string& id, SkinUnlockType way, int order, bool unlocked = false) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprites.push_back(sprite);
        GameEntity* entity = game().CreateEntity();
        entity->AddSkinId(id);
        entity->AddSkinData(std::make_shared<ChestSkin>(id, way, sprite.get()));
        entity->AddSkinUnlockType(way);
        entity->AddSkinUnlockOrder(order);
        entity->isSkinUnlocked(unlocked);
        return *entity;
    }

    // Wins a level after `completed` others and reports whether a chest is due after it.
    bool WinAfter(int completed) {
        // The flag is lowered first so that raising it is a fresh change that systems react to,
        // and the completed count is in place before it rises. The chest flag itself is left
        // alone, so the systems must also take back an earlier true.
        game().isLevelComplete(false);
        game().ReplaceCompletedLevels(completed);
        game().isLevelComplete(true);
        Frame();
        return game().isChestReady();
    }

    // The popup as the view system makes it: a copy of the asset under the game canvas, linked to its entity and
    // shown (listeners on).
    ChestsPopupView& Popup() {
        // The asset is built once per test and stays inactive, so it never acts as a popup itself.
        // Each call then makes a new copy with a new entity, and popupEntity refers to the latest
        // one only.
        if (templateObject == nullptr) {
            templateObject = engine::GameObject::CreateWith<engine::RectTransform>("ChestsPopupAsset");
            templateObject->SetActive(false);
            ChestsPopupView::BuildPrefab(*templateObject);
        }
        engine::GameObject* copy = engine::GameObject::Instantiate(*templateObject, &canvasObject->transform());
        copy->SetActive(true);
        auto* view = copy->GetComponent<ChestsPopupView>();
        popupEntity = game().CreateEntity();
        // Linking comes before the listeners, in the order of a real showing, so the listeners
        // find the contexts and the entity in place.
        view->Link(*contexts, *popupEntity);
        view->AddListeners();
        return *view;
    }

    // Calls the click handler directly, so neither screen positions nor what lies above the chest
    // matter.
    static void Tap(ChestContentView& content) {
        engine::PointerEventData data;
        content.OnPointerClick(data);
    }
    static UiButton& RewardedButton(ChestContentView& content) {
        return *content.RewardedButton.Get(content.gameObject());
    }

    // The pointers lead into the proxy's own list, so they should be read before more events are
    // recorded.
    std::vector<const RecordingProxy::Event*> Receipts() const {
        std::vector<const RecordingProxy::Event*> found;
        for (const auto& event : proxy->events)
            if (event.name == "currency_receive") found.push_back(&event);
        return found;
    }

    PrefabSkinConfig skinSettings;
    // Owns the icons that the skins refer to by bare pointer, for as long as the test runs.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::GameObject* templateObject = nullptr;
    GameEntity* popupEntity = nullptr;
};

TEST_F(Chests, AChestIsDueOnNormalLevelsOfTheIntervalWhileAChestSkinCanBeWon) {
    Start(std::make_shared<ChestsFeature>(*contexts));
    // Without any chest skin in the catalogue no chest is ever due.
    EXPECT_FALSE(WinAfter(2));

    GameEntity& skin = AddSkin("Chest.A", SkinUnlockType::Chest, 0);
    // The number is the count of levels completed before the win, so 2 stands for the 3rd level.
    // With start 3 and interval 2 the chests fall on the 3rd, 5th and 7th level, that is after 2,
    // 4 and 6 others.
    const std::pair<int, bool> sequence[] = {{0, false}, {1, false}, {2, true}, {3, false},
                                             {4, true},  {5, false}, {6, true}, {7, false}};
    for (const auto& [completed, due] : sequence) EXPECT_EQ(WinAfter(completed), due) << completed;

    // Another level type never.
    game().ReplaceLevelType("Challenge");
    // Lowered by hand, so that a flag left over from an earlier win cannot pass for the answer of
    // this one.
    game().isChestReady(false);
    EXPECT_FALSE(WinAfter(4));
    game().ReplaceLevelType("Normal");

    // Every chest skin won: coins alone only where the settings allow chests without skins.
    skin.isSkinUnlocked(true);
    EXPECT_FALSE(WinAfter(4));
    Settings({{"ChestWithoutSkinsEnabled", true}});
    EXPECT_TRUE(WinAfter(4));

    // An interval of 0 gives the start level alone.
    Settings({{"ChestWithoutSkinsEnabled", true}, {"ChestLevelInterval", 0}});
    // A plain remainder by the interval would divide by zero here, so 0 needs its own case: the
    // 3rd level still gives a chest and the 5th does not.
    EXPECT_TRUE(WinAfter(2));
    EXPECT_FALSE(WinAfter(4));
}

// The skins are added out of order on purpose. The owned one has the lowest order but is already
// unlocked, the money skin is not won from chests, and of the two left order 1 beats order 2
// although it was added later.
TEST_F(Chests, TheBestChestUnlocksSeesAndSelectsTheFirstLockedChestSkin) {
    AddSkin("Chest.Later", SkinUnlockType::Chest, 2);
    GameEntity& first = AddSkin("Chest.First", SkinUnlockType::Chest, 1);
    AddSkin("Chest.Owned", SkinUnlockType::Chest, 0, true);
    AddSkin("Money.One", SkinUnlockType::Money, 0);
    Start();
    ChestsPopupView& popup = Popup();
    ASSERT_TRUE(popup.BestRewardIndex().has_value());
    const int best = *popup.BestRewardIndex();
    // Which chest holds the skin is not fixed, so the test checks the range and then follows
    // whatever index it got.
    ASSERT_GE(best, 0);
    ASSERT_LT(best, ChestsPopupView::ChestCount);
    BestRewardView* shown = popup.BestReward.Get(popup.gameObject());
    EXPECT_TRUE(shown->gameObject().activeSelf());
    EXPECT_EQ(shown->IconSprite(), first.skinData().Value->Icon);
    // The player cannot leave before opening the free chest; the same button is checked again
    // after the tap.
    EXPECT_FALSE(popup.ContinueButton.Get(popup.gameObject())->IsInteractable);

    ChestContentView& content = *popup.Content(best);
    Tap(content);
    EXPECT_TRUE(first.isSkinUnlocked());
    EXPECT_TRUE(first.isSkinSeen());
    // Looked up after the tap, because the selection from the set-up, "Default" by "Startup", has
    // been replaced by then.
    const auto& selected = game().GetEntityWithSkinSelected("Placeable")->skinSelected();
    EXPECT_EQ(selected.Id, "Chest.First");
    EXPECT_EQ(selected.Method, "Automatic");
    EXPECT_FALSE(game().GetEntityWithSkinId("Chest.Later")->isSkinUnlocked());
    EXPECT_TRUE(content.SkinReward.Get(content.gameObject())->gameObject().activeSelf());
    EXPECT_EQ(content.SkinReward.Get(content.gameObject())->IconSprite(), first.skinData().Value->Icon);
    EXPECT_FALSE(content.CoinReward.Get(content.gameObject())->gameObject().activeSelf());
    // A chest gives either its skin or coins, never both, so the wallet stays at 0.
    EXPECT_EQ(Balance(), 0);
    EXPECT_TRUE(popup.ContinueButton.Get(popup.gameObject())->IsInteractable);
    EXPECT_FALSE(popup.Chest(best)->IsWiggling());
    // The flare turns without end; the other chests still wiggle.
    Run(6.0f);
    EXPECT_TRUE(content.Flare.Get(content.gameObject())->gameObject().activeSelf());
    // The remainder wraps to chest 0 when the best one is the last.
    EXPECT_TRUE(popup.Chest((best + 1) % ChestsPopupView::ChestCount)->IsWiggling());
}

TEST_F(Chests, ChestCoinsAreDrawnBelowTheMaximumPaidFromTheChestAndReported) {
    Start();
    Counter("Counter", {900.0f, 1800.0f});
    ChestsPopupView& popup = Popup();
    // No chest skin: no best reward, every chest holds coins.
    EXPECT_FALSE(popup.BestRewardIndex().has_value());
    EXPECT_FALSE(popup.BestReward.Get(popup.gameObject())->gameObject().activeSelf());
    ChestContentView& content = *popup.Content(1);
    Tap(content);
    // The fixture's bounds are 10 and 11 with the upper one excluded, so 10 is the only possible
    // draw and the tests can rely on exact balances.
    EXPECT_EQ(Balance(), 10);
    CoinRewardView* coins = content.CoinReward.Get(content.gameObject());
    EXPECT_TRUE(coins->gameObject().activeSelf());
    EXPECT_EQ(coins->CoinLabel.Get(coins->gameObject())->Text(), "10");
    const auto receipts = Receipts();
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0]->parameters[0].StringValue(), "chest");
    EXPECT_EQ(receipts[0]->parameters[1].LongValue(), 10);
    EXPECT_EQ(receipts[0]->parameters[2].LongValue(), 10);
    // Chests are numbered from 1 in the report, so index 1 becomes "chest_2".
    EXPECT_EQ(receipts[0]->parameters[3].StringValue(), "chest_2");
    EXPECT_EQ(receipts[0]->parameters[4].StringValue(), "SoftCurrency");
    // The coins fly from the chest.
    Frame(2);
    ASSERT_EQ(Layer()->Flights().size(), 1u);
    const engine::Vector3 chest = content.transform().position();
    EXPECT_EQ(Layer()->Flights()[0]->start, engine::Vector2(chest.x, chest.y));
    // Ten coins paid meet a limit of ten particles, so each coin has its own.
    EXPECT_EQ(Layer()->Flights()[0]->particles.size(), 10u);

    // Reversed bounds draw between the two, the upper one excluded; equal ones give that value.
    struct Case {
        int minimum, maximum, low, high;
    };
    for (const Case c : {Case{20, 10, 10, 19}, Case{7, 7, 7, 7}, Case{10, 13, 10, 12}}) {
        Settings({{"ChestMinCurrency", c.minimum}, {"ChestMaxCurrency", c.maximum}});
        // The set is sorted, so its first and last elements are the lowest and highest payment
        // seen. Over ten possible values, 40 draws miss a given end about 1.5 % of the time, but
        // the fixed seed keeps the outcome the same on every run.
        std::set<int> seen;
        for (int i = 0; i < 40; ++i) {
            const int before = Balance();
            // Each draw needs a new popup, since a showing has just one free chest. The payment is
            // taken as a difference because the wallet keeps adding up.
            ChestsPopupView& again = Popup();
            Tap(*again.Content(0));
            seen.insert(Balance() - before);
        }
        EXPECT_EQ(*seen.begin(), c.low) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(*seen.rbegin(), c.high) << c.minimum << ".." << c.maximum;
    }
}

TEST_F(Chests, AfterTheFreeChestClosedChestsOpenOnlyThroughTheirRewardedButton) {
    Start();
    ChestsPopupView& popup = Popup();
    for (int i = 0; i < ChestsPopupView::ChestCount; ++i)
        EXPECT_FALSE(RewardedButton(*popup.Content(i)).gameObject().activeSelf()) << i;
    Tap(*popup.Content(0));
    EXPECT_TRUE(popup.Content(0)->IsOpen());
    EXPECT_FALSE(RewardedButton(*popup.Content(0)).gameObject().activeSelf());
    // A tap on a closed chest now does nothing.
    Tap(*popup.Content(2));
    EXPECT_FALSE(popup.Content(2)->IsOpen());
    EXPECT_EQ(Balance(), 10);
    // Opening the free chest is what brings out the buttons of the chests still closed.
    for (int i : {1, 2}) EXPECT_TRUE(RewardedButton(*popup.Content(i)).gameObject().activeSelf()) << i;

    // No ad service runs here: the video fails, the chest stays closed and its button can be pressed again.
    UiButton& button = RewardedButton(*popup.Content(2));
    button.InvokeButtonClick();
    Frame(2);
    EXPECT_FALSE(popup.Content(2)->IsOpen());
    EXPECT_TRUE(button.IsInteractable);
    EXPECT_EQ(Balance(), 10);

    // What a successful video runs: the chest's click action, which opens it and pays.
    ASSERT_TRUE(popup.Content(2)->HasClickListener());
    // Calls the popup directly in place of a video. The click action is dropped once it has run,
    // so the same chest cannot pay twice.
    popup.OpenChest(2);
    EXPECT_TRUE(popup.Content(2)->IsOpen());
    EXPECT_FALSE(RewardedButton(*popup.Content(2)).gameObject().activeSelf());
    EXPECT_TRUE(RewardedButton(*popup.Content(1)).gameObject().activeSelf());
    EXPECT_EQ(Balance(), 20);
    EXPECT_FALSE(popup.Content(2)->HasClickListener());
}

TEST_F(Chests, AWatchedVideoOpensItsChestOnceAndALateAnswerOpensNothingInTheNextShowing) {
    // Created before Start and kept for the whole test, so each video stays open until Finish ends
    // it: false for closed early, true for watched to the end.
    playhud_test::ScriptedAds ads(false);
    Start();
    ChestsPopupView& popup = Popup();
    Tap(*popup.Content(0));
    ASSERT_EQ(Balance(), 10);

    // Closed early: the chest stays shut and its button comes back.
    UiButton& button = RewardedButton(*popup.Content(2));
    button.InvokeButtonClick();
    Frame();
    ASSERT_TRUE(ads.Showing());
    // The button is off while the video plays, so a second press cannot ask for another one.
    EXPECT_FALSE(button.IsInteractable);
    ads.Finish(false);
    Frame();
    EXPECT_FALSE(popup.Content(2)->IsOpen());
    EXPECT_TRUE(button.IsInteractable);
    EXPECT_EQ(Balance(), 10);

    // Watched to the end: the chest opens and pays once.
    button.InvokeButtonClick();
    Frame();
    ASSERT_TRUE(ads.Showing());
    ads.Finish(true);
    Frame();
    EXPECT_TRUE(popup.Content(2)->IsOpen());
    EXPECT_EQ(Balance(), 20);

    // The pooled popup is shown again while a video for its last showing still plays: that answer opens nothing.
    RewardedButton(*popup.Content(1)).InvokeButtonClick();
    Frame();
    ASSERT_TRUE(ads.Showing());
    // Repeats what the pool does with a reused view: listeners off, a new entity linked, listeners
    // on again. The chests 0 and 2 opened earlier must be closed again too, and the late answer
    // for chest 1 must neither open it nor pay.
    popup.RemoveListeners();
    popup.Link(*contexts, *game().CreateEntity());
    popup.AddListeners();
    ads.Finish(true);
    Frame();
    for (int i = 0; i < ChestsPopupView::ChestCount; ++i) EXPECT_FALSE(popup.Content(i)->IsOpen()) << i;
    EXPECT_EQ(Balance(), 20);
}

TEST_F(Chests, TheBestChestPaysCoinsWhenItsSkinWasWonMeanwhile) {
    GameEntity& skin = AddSkin("Chest.Only", SkinUnlockType::Chest, 0);
    Start();
    ChestsPopupView& popup = Popup();
    ASSERT_TRUE(popup.BestRewardIndex().has_value());
    // The skin is unlocked between the showing and the tap, so the popup still offers it. The
    // chest has to look at the skin's state again when opened, and falls back to 10 coins.
    skin.isSkinUnlocked(true);
    ChestContentView& content = *popup.Content(*popup.BestRewardIndex());
    Tap(content);
    EXPECT_EQ(Balance(), 10);
    EXPECT_FALSE(content.SkinReward.Get(content.gameObject())->gameObject().activeSelf());
    // The fallback must not touch the selection either.
    EXPECT_EQ(game().GetEntityWithSkinSelected("Placeable")->skinSelected().Id, "Default");
}

TEST_F(Chests, ContinueOpensTheGamesCompletePopupAndTheRenderRowGoesWithThePopup) {
    Start();
    ChestsPopupView& popup = Popup();
    engine::GameObject* render = popup.RenderObject();
    ASSERT_NE(render, nullptr);
    // The row has no parent, so hiding or destroying the popup does not reach it through the
    // hierarchy. The popup has to pass on both, which the rest of the test checks.
    EXPECT_EQ(render->transform().parent(), nullptr);
    EXPECT_TRUE(render->activeSelf());
    popup.gameObject().SetActive(false);
    EXPECT_FALSE(render->activeSelf());
    popup.gameObject().SetActive(true);
    EXPECT_TRUE(render->activeSelf());

    Tap(*popup.Content(0));
    popup.ContinueButton.Get(popup.gameObject())->InvokeButtonClick();
    // Read before the next frame, while the entity is only marked and the cleanup has not yet
    // removed it.
    EXPECT_TRUE(popupEntity->isDestroyed());
    bool opened = false;
    for (GameEntity* entity : game().GetGroup(GameMatcher::Asset()).GetEntities())
        opened |= entity->asset().Value == "Qor LevelCompletePopup" && entity->isPooled();
    EXPECT_TRUE(opened);

    // A reference that turns null when its object is destroyed; the bare pointer could not be
    // tested afterwards. The frame below lets the destruction finish.
    const engine::ObjectRef<engine::GameObject> row(render);
    engine::Object::Destroy(&popup.gameObject());
    Frame();
    EXPECT_EQ(row.get(), nullptr);
}

TEST_F(Chests, TheKeyYAndTheDebugOptionOpenTheChestsPopup) {
    Start(std::make_shared<OpenChestPopupSystem>(*contexts));
    auto popups = [this] {
        // Compares addresses, so only requests made with the catalogue's own reference are
        // counted.
        int count = 0;
        for (GameEntity* entity : game().GetGroup(GameMatcher::AssetReference()).GetEntities())
            count += entity->assetReference().Value == &catalogs->Chests.ChestsPopupRef && entity->isPooled();
        return count;
    };
    Frame(3);
    // Three idle frames show that the system opens nothing by itself.
    EXPECT_EQ(popups(), 0);
    engine::KeyInput::InjectKeyDown(engine::KeyInput::Key::Y);
    Frame();
    EXPECT_EQ(popups(), 1);
    // The view system makes the popup from the asset, its chests set up.
    Frame(2);
    const auto views = engine::GameObject::FindObjectsOfType<ChestsPopupView>();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(views.front()->Content(0)->IsClickable());
    EXPECT_TRUE(views.front()->Chest(2)->IsWiggling());

    OpenChestPopupSystem::RegisterDebugOptions();
    EXPECT_TRUE(DebugOptionsRegistry::Instance().Invoke({"OpenChests", std::nullopt}));
    // No frame runs after the option, so it must create the request at once. The first popup is
    // still there, which makes 2.
    EXPECT_EQ(popups(), 2);
}

}  // namespace
}  // namespace corvane::economy_test
