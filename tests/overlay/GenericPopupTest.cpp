/*
 * Opens generic popups from catalog entries and checks their texts, their confirm button and their
 * effect on the game UI. Open creates the popup entity, gives it its data and modal flag, and lets
 * it settle; the tests then read the view's objects by name or tap them. Data reaches the view
 * through the entity, so replacing the component is enough to change the texts. Closing is seen
 * from the entity, which is destroyed after the button's action has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Text.hpp"
#include "model/types/GenericPopupData.hpp"
#include "overlay/OverlayFixture.hpp"
#include "ui/gameui/GameUiView.hpp"
#include "ui/modal/GenericPopupView.hpp"
#include "ui/views/ViewPrefabs.hpp"

namespace corvane::overlay_test {
namespace {

using F = ViewGameContextExtension;

class GenericPopupTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        GenericPopupView::RegisterPrefabs();
        BuildAll();
    }

    // The data and the modal flag are put on the entity before Settle, so neither arrives late for
    // the first look at the popup.
    GameEntity* Open(engine::AssetReference& asset, GenericPopupData data, bool ignoreGameUi = false) {
        GameEntity* popup = F::CreateAppPopup(game(), &asset);
        popup->AddGenericPopupData(std::make_shared<GenericPopupData>(std::move(data)));
        popup->isGameUiIgnoreModal(ignoreGameUi);
        Settle();
        return popup;
    }
    static std::string TextOf(engine::GameObject& popup, const char* object) {
        engine::GameObject* found = Find(popup, object);
        // The marker text keeps a missing object apart from an empty label, which is a valid
        // value: the replaced description below is expected to be empty.
        return found != nullptr ? found->GetComponent<engine::Text>()->text() : "<missing>";
    }
};

TEST_F(GenericPopupTest, ShowsTheDataAndFollowsItsReplacement) {
    for (engine::AssetReference* asset :
         {&catalogs->GenericPopup.GenericPopupRef, &catalogs->GenericDebugPopup.GenericDebugPopupRef}) {
        SCOPED_TRACE(asset->RuntimeKey());
        GameEntity* popup = Open(*asset, {"Offline", "Check your connection.", "Retry", nullptr});
        auto* view = ViewOf<GenericPopupView>(popup);
        ASSERT_NE(view, nullptr);
        engine::GameObject& object = view->gameObject();
        EXPECT_EQ(TextOf(object, "Title"), "Offline");
        EXPECT_EQ(TextOf(object, "Description"), "Check your connection.");
        EXPECT_EQ(TextOf(object, "ConfirmLabel"), "Retry");

        popup->ReplaceGenericPopupData(
            std::make_shared<GenericPopupData>(GenericPopupData{"Saved", "", "OK", nullptr}));
        // One frame is all the view gets to follow the new data, so a slower update would fail
        // here.
        Frame();
        EXPECT_EQ(TextOf(object, "Title"), "Saved");
        EXPECT_EQ(TextOf(object, "Description"), "");
        EXPECT_EQ(TextOf(object, "ConfirmLabel"), "OK");
        // Each popup is closed before the next kind opens, so the second pass does not run on top
        // of the first.
        popup->isDestroyed(true);
        Settle();
    }
}

TEST_F(GenericPopupTest, TheConfirmButtonRunsTheActionOnceAndThenCloses) {
    struct Case {
        const char* name;
        bool withAction;
    };
    for (const Case& c : {Case{"with an action", true}, Case{"without an action", false}}) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        bool openWhileRunning = false;
        GameEntity* popup = nullptr;
        // Left empty in the second case, which checks that the button copes with a popup that has
        // no action.
        std::function<void()> action;
        if (c.withAction)
            action = [&] {
                // The popup variable is captured by reference and assigned only when Open returns,
                // so this body relies on running no earlier than the tap.
                ++runs;
                openWhileRunning = popup->isEnabled() && !popup->isDestroyed();
            };
        popup = Open(catalogs->GenericPopup.GenericPopupRef, {"Title", "Text", "OK", action});
        engine::GameObject& object = ViewOf<GenericPopupView>(popup)->gameObject();
        const ecs::EntityHandle<GameEntity> handle(popup);

        Tap(*Find(object, "ConfirmButton"));
        EXPECT_EQ(runs, c.withAction ? 1 : 0);
        EXPECT_EQ(openWhileRunning, c.withAction) << "the action runs before the popup closes";
        EXPECT_EQ(handle.Get(), nullptr) << "the popup closed";
        // Further frames after the close would expose an action that is run a second time late.
        Settle();
        EXPECT_EQ(runs, c.withAction ? 1 : 0);
    }
}

TEST_F(GenericPopupTest, APopupThatIgnoresTheGameUiKeepsItShown) {
    engine::Resources::Register<engine::GameObject>("Game Ui", [this] {
        engine::GameObject* object = engine::GameObject::Create("Game Ui");
        object->transform().SetParent(&holder->transform(), false);
        object->AddComponent<GameUiView>();
        // The deleter does nothing, so the shared pointer does not own the object; it stays in the
        // scene under the holder.
        return std::shared_ptr<engine::GameObject>(object, [](engine::GameObject*) {});
    });
    GameEntity* ui = Request("Game Ui", GameCanvas());
    Frame();
    engine::GameObject& uiObject = ViewOf<GameUiView>(ui)->gameObject();

    // This popup stays open until the end. The game UI therefore has to come back when only the
    // blocking popup closes, which proves that the ignoring one is not counted as a modal.
    GameEntity* ignoring = Open(catalogs->GenericPopup.GenericPopupRef, {"A", "", "OK", nullptr}, true);
    EXPECT_TRUE(uiObject.activeSelf()) << "a popup with GameUiIgnoreModal keeps the game UI";
    GameEntity* blocking = Open(catalogs->GenericDebugPopup.GenericDebugPopupRef, {"B", "", "OK", nullptr});
    EXPECT_FALSE(uiObject.activeSelf());
    blocking->isDestroyed(true);
    Frame();
    EXPECT_TRUE(uiObject.activeSelf()) << "shown again in the frame of the close";
    ignoring->isDestroyed(true);
    Settle();
    EXPECT_TRUE(uiObject.activeSelf());
}

}  // namespace
}  // namespace corvane::overlay_test
