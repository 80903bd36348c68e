/*
 * Checks when the game UI views are hidden by the blocker sets kept in the game context. Open
 * modals feed one set, which hides both views, while a second set hides only the default view. The
 * fixture registers a template for each view before a test requests them, and the tests then open,
 * flag or destroy modals and run a frame before reading the sets and the views' active flags. A
 * listener of its own counts how often the main set is replaced.
 */
#include "events/game/IAnyGameUiBlockersListener.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppContext.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/gameui/DefaultGameUiView.hpp"
#include "views/ViewsFixture.hpp"

namespace corvane::views_test {
namespace {

using F = ViewGameContextExtension;

// Counts the replacements of GameUiBlockers.
class BlockerEvents : public IAnyGameUiBlockersListener {
public:
    int count = 0;
    void OnAnyGameUiBlockers(GameEntity&, const std::shared_ptr<ObjectSet>&) override { ++count; }
};

class GameUiTest : public ViewsTest {
protected:
    // Registers factories for the two templates. They are parented to an inactive holder, which
    // keeps them out of the active scene while their own active flags stay untouched.
    void SetUp() override {
        ViewsTest::SetUp();
        holder = engine::GameObject::Create("Game UI Templates");
        holder->SetActive(false);
        for (const char* name : {"Game Ui", "Default Game Ui"}) {
            engine::Resources::Register<engine::GameObject>(name, [this, name] {
                engine::GameObject* object = engine::GameObject::Create(name);
                object->transform().SetParent(&holder->transform(), false);
                // The name is turned into a std::string because comparing two char pointers would
                // compare addresses, not text.
                if (std::string(name) == "Game Ui")
                    object->AddComponent<GameUiView>();
                else
                    object->AddComponent<DefaultGameUiView>();
                // The deleter does nothing, so the shared pointer does not own the template:
                // dropping the last reference leaves the object alive under the holder.
                return std::shared_ptr<engine::GameObject>(object, [](engine::GameObject*) {});
            });
        }
    }
    // Looks at the main set only; the default set has to be read separately.
    bool Blocked() const { return !game().gameUiBlockers().Value->empty(); }
    engine::GameObject* holder = nullptr;
};

TEST_F(GameUiTest, InitialisersStartEveryBlockerSetEmpty) {
    Build();
    ASSERT_TRUE(contexts->app->hasSplashScreenBlockers());
    EXPECT_TRUE(contexts->app->splashScreenBlockers().Value->empty());
    ASSERT_TRUE(game().hasGameUiBlockers());
    EXPECT_TRUE(game().gameUiBlockers().Value->empty());
    ASSERT_TRUE(game().hasDefaultGameUiBlockers());
    EXPECT_TRUE(game().defaultGameUiBlockers().Value->empty());
}

// The replacements follow the change between free and blocked, not the number of modals: opening
// two at once brings the count to 1, closing one of them leaves it at 1, and closing the last
// makes it 2.
TEST_F(GameUiTest, OpenModalsBlockTheGameUiUnlessTheyIgnoreIt) {
    Build();
    BlockerEvents events;
    GameEntity* listener = ListenerContextExtension::CreateListenerEntity(game(), &events);
    listener->AddAnyGameUiBlockersListener(&events);
    GameEntity* uiEntity = Request("Game Ui", GameCanvas());
    GameEntity* defaultEntity = Request("Default Game Ui", GameCanvas());
    Frame();
    auto* ui = ViewOf<GameUiView>(uiEntity);
    auto* defaultUi = ViewOf<DefaultGameUiView>(defaultEntity);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(defaultUi, nullptr);
    EXPECT_TRUE(ui->gameObject().activeSelf());
    events.count = 0;  // the first frame reports the freshly made set

    GameEntity* ignoring = F::CreateGamePopup(game(), "Popup A");
    // The flag is set before the frame runs, so the popup is already marked as ignoring when the
    // blockers are worked out.
    ignoring->isGameUiIgnoreModal(true);
    Frame();
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(events.count, 0) << "no change, no replacement";
    EXPECT_TRUE(ui->gameObject().activeSelf());

    GameEntity* popup = F::CreateGamePopup(game(), "Popup B");
    GameEntity* screen = F::CreateAppScreen(game(), "Screen A");
    Frame();
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(events.count, 1) << "two blocking modals replace the set once";
    EXPECT_FALSE(ui->gameObject().activeSelf());
    EXPECT_FALSE(defaultUi->gameObject().activeSelf());

    popup->isDestroyed(true);
    Frame();
    EXPECT_TRUE(Blocked()) << "the screen still blocks";
    EXPECT_EQ(events.count, 1);

    screen->isDestroyed(true);
    Frame();
    EXPECT_FALSE(Blocked()) << "shown again in the frame of the close";
    EXPECT_EQ(events.count, 2);
    EXPECT_TRUE(ui->gameObject().activeSelf());
    EXPECT_TRUE(defaultUi->gameObject().activeSelf());

    // Dropping the ignore flag makes the open popup block.
    ignoring->isGameUiIgnoreModal(false);
    Frame();
    EXPECT_TRUE(Blocked());

    // A default blocker hides only the default part.
    ignoring->isDestroyed(true);
    Frame();
    // The address serves as the blocker, not the number stored there. Being static, it stays valid
    // even if the set outlives this function.
    static const int challenge = 0;
    game().defaultGameUiBlockers().Value->insert(&challenge);
    // Inserting into the shared set notifies no one; replacing the component with the same set is
    // what tells the listeners.
    game().ReplaceDefaultGameUiBlockers(game().defaultGameUiBlockers().Value);
    Frame();
    EXPECT_TRUE(ui->gameObject().activeSelf());
    EXPECT_FALSE(defaultUi->gameObject().activeSelf());

    // A view whose object goes while linked is never called again.
    engine::Object::DestroyImmediate(&defaultUi->gameObject());
    EXPECT_FALSE(defaultEntity->hasAnyGameUiBlockersListener());
    EXPECT_FALSE(defaultEntity->hasAnyDefaultGameUiBlockersListener());
    // Both events are raised after the view is gone, one by the new popup and one by the
    // replacement. The remaining view still hides, which shows that the events did run.
    F::CreateGamePopup(game(), "Popup A");
    game().ReplaceDefaultGameUiBlockers(game().defaultGameUiBlockers().Value);
    Frame();
    EXPECT_FALSE(ui->gameObject().activeSelf());
    // The listener entity holds a pointer to a local object, so it is removed before that object
    // goes out of scope.
    ListenerContextExtension::DestroyListenerEntity(*listener, &events);
}

}  // namespace
}  // namespace corvane::views_test
