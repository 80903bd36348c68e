/*
 * Tests the pause button from the asset name it picks to the menu screen a tap opens. The click
 * tests build a small scene and feed raw pointer input to the engine, so a tap passes through
 * event system, raycaster and image button before the pause button hears of it. The outcome is
 * read from the game state's pause flag and from the modal screen entities in the game context.
 * The fixture owns the asset catalogs that the config context points to.
 */
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelFixture.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/input/PointerEventData.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "level/round/PauseButton.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/UiImageButton.hpp"

namespace corvane::leveltest {
namespace {

class PauseButtonTest : public LevelTest {};

TEST_F(PauseButtonTest, AssetNameFollowsTheActiveGame) {
    PauseButton button;
    EXPECT_EQ(button.GetAssetName(C()), "Qor MainMenu");
    EXPECT_TRUE(button.IsWindowPooled());
    // The name depends on this flag and is looked up at the call, so the same button gives another
    // one afterwards.
    C().app->activeGameEntity()->isActiveGame(false);
    EXPECT_EQ(button.GetAssetName(C()), "MainMenu");
}

// A pause button on an overlay canvas of a 1080 x 1920 screen, read by the engine's event system, with the
// game canvas the main menu screen opens under and the asset catalogs that name the screen.
class PauseButtonClick : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // Comes before the canvas, whose UpdateRect takes its size from the screen.
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>().UpdateRect();
        canvas->AddComponent<engine::GraphicRaycaster>();
        buttonObject = engine::GameObject::CreateWith<engine::RectTransform>("PauseButton");
        // With false the button keeps its local values and is not moved to hold its world
        // position. It thus sits in the middle of the canvas, where the taps at 540, 960 expect
        // it.
        buttonObject->transform().SetParent(&canvas->transform(), false);
        static_cast<engine::RectTransform&>(buttonObject->transform()).SetSizeDelta({120, 120});
        buttonObject->AddComponent<engine::Image>();
        buttonObject->AddComponent<UiImage>();
        buttonObject->AddComponent<UiElement>();
        // The pause button listens to the image button on its object.
        buttonObject->AddComponent<UiImageButton>();
        // Added after the UiImageButton, so that the component it listens to is already on the
        // object.
        button = &buttonObject->AddComponent<PauseButton>();

        gameCanvasView = &engine::GameObject::Create("Game Canvas")->AddComponent<StavoView>();
        GameEntity* gameCanvas = Game().CreateEntity();
        gameCanvas->isGameCanvas(true);
        // The opened screen is expected to have this view as its parent.
        gameCanvas->AddView(gameCanvasView);

        catalogs = std::make_unique<AddressableAssetsCatalogCollection>();
        catalogs->Read(nlohmann::json{{"QorMainMenu", {{"QorMainMenuRef", "Qor/MainMenu"}}}});
        C().config->SetAddressableAssetsCatalog(catalogs.get());
    }

    void TearDown() override {
        // The config holds a bare pointer to the catalogs, so it has to let go of them first; they
        // are freed last, after the base fixture is down.
        if (C().config->hasAddressableAssetsCatalog()) C().config->RemoveAddressableAssetsCatalog();
        LevelTest::TearDown();
        catalogs.reset();
    }

    // A tap (press and release at one point) that the event system reads in the next frame's input phase.
    static void Tap(engine::Vector2 screen) {
        // Both events are queued before the single step, so one frame sees the whole tap.
        engine::PointerInput::InjectDown(screen);
        engine::PointerInput::InjectUp(screen);
        engine::FrameHost::Instance().Step();
    }

    // The modal screens asked for so far.
    std::vector<GameEntity*> Screens() {
        std::vector<GameEntity*> screens;
        // A component is read only after the check that it is there; entities of other kinds share
        // this context.
        for (GameEntity* e : Game().GetEntities())
            if (e->isModal() && e->hasModalCategory() && e->modalCategory().Value == ModalCategory::Screen)
                screens.push_back(e);
        return screens;
    }

public:
    // Public because a test body is a class derived from this one, and the arrange functions in it
    // reach the members through a plain PauseButtonClick&, which protected access would not allow.
    const engine::Vector2 centre{540, 960};
    engine::GameObject* buttonObject = nullptr;
    PauseButton* button = nullptr;
    StavoView* gameCanvasView = nullptr;
    std::unique_ptr<AddressableAssetsCatalogCollection> catalogs;
};

TEST_F(PauseButtonClick, ATapPausesAndOpensThePooledMainMenuScreen) {
    Tap(centre);
    EXPECT_TRUE(C().gameState->isPause());
    const auto screens = Screens();
    ASSERT_EQ(screens.size(), 1u);
    GameEntity* screen = screens[0];
    ASSERT_TRUE(screen->hasAssetReference());
    // Compares addresses: the screen must refer to the catalog's own entry, not to a copy of it.
    EXPECT_EQ(screen->assetReference().Value, &catalogs->QorMainMenu.QorMainMenuRef);
    EXPECT_TRUE(screen->assetReference().AutoRelease);
    ASSERT_TRUE(screen->hasParent());
    EXPECT_EQ(screen->parent().Value, gameCanvasView);
    EXPECT_TRUE(screen->isPooled());
}

TEST_F(PauseButtonClick, NothingHappensUnlessAnEnabledButtonIsClicked) {
    struct Case {
        const char* name;
        // A plain function pointer, which is why the lambdas capture nothing and get the fixture
        // as an argument.
        void (*arrange)(PauseButtonClick&);
        engine::Vector2 at;
    };
    // The button is 120 wide and reaches from 480 to 600, so a tap at 740 misses it. The other two
    // taps hit its place, leaving the button's state as the one reason for no click.
    const Case cases[] = {
        {"a tap beside the button", [](PauseButtonClick&) {}, {540 + 200, 960}},
        {"a disabled button", [](PauseButtonClick& t) { t.button->SetEnabled(false); }, {540, 960}},
        {"an inactive button", [](PauseButtonClick& t) { t.buttonObject->SetActive(false); }, {540, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        Tap(c.at);
        EXPECT_FALSE(C().gameState->isPause());
        EXPECT_TRUE(Screens().empty());
        // Undoes whatever the case arranged, so that the next one starts from a working button.
        button->SetEnabled(true);
        buttonObject->SetActive(true);
    }
    // Enabled again, the same button opens the menu.
    Tap(centre);
    // Also shows that the cases above failed to click for their own reasons and not because the
    // scene was dead.
    EXPECT_TRUE(C().gameState->isPause());
    EXPECT_EQ(Screens().size(), 1u);
}

TEST_F(PauseButtonClick, APressDraggedOffTheButtonIsNoClick) {
    engine::PointerInput::InjectDown(centre);
    // 1400 is 440 away from the centre, far beyond the button's half height of 60. The press still
    // lands on the button, so it is the place of the release that decides.
    engine::PointerInput::InjectMove({540, 1400});
    engine::PointerInput::InjectUp({540, 1400});
    engine::FrameHost::Instance().Step();
    EXPECT_FALSE(C().gameState->isPause());
    EXPECT_TRUE(Screens().empty());
}

}  // namespace
}  // namespace corvane::leveltest
