/*
 * Checks the entities that the view factory creates: which canvas is their parent, how the asset
 * is named, and which modal and async components they carry. One table-driven test runs the
 * factory functions with both a name and an asset reference, and a second covers pooling,
 * addressable keys and calls made before the canvases exist. The factory only prepares an entity;
 * the view itself appears during the next Frame. Build must come first, because it provides the
 * canvases that act as parents.
 */
#include <functional>

#include "ViewsFixture.hpp"
#include "engine/addressables/AssetReference.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane::views_test {
namespace {

using F = ViewGameContextExtension;

enum class Canvas { App, Game, Foreground };

// One row of the table: a factory call and the components expected on its entity. An empty
// category means a plain view, which must carry neither the modal flag nor a category.
struct FactoryCase {
    const char* label;
    // Every row takes a completion source so that the signatures match; the rows that are not
    // async ignore it.
    std::function<GameEntity*(GameContext&, const F::CompletionSource&)> create;
    Canvas parent;
    std::optional<ModalCategory> category;
    bool async;
    bool byReference;
};

TEST_F(ViewsTest, FactoryPlacesEachKindUnderItsCanvasWithItsCategory) {
    Build();
    // Static so that the lambdas can use it without a capture, and so that its address stays the
    // same for the pointer comparison below.
    static engine::AssetReference reference("Popups/Addr");
    const FactoryCase cases[] = {
        {"app view",
         [](GameContext& c, auto&) { return F::CreateAppCanvasView(c, "Plain"); },
         Canvas::App,
         {},
         false,
         false},
        {"app view ref",
         [](GameContext& c, auto&) { return F::CreateAppCanvasView(c, &reference); },
         Canvas::App,
         {},
         false,
         true},
        {"game view",
         [](GameContext& c, auto&) { return F::CreateGameCanvasView(c, "Plain"); },
         Canvas::Game,
         {},
         false,
         false},
        {"game view ref",
         [](GameContext& c, auto&) { return F::CreateGameCanvasView(c, &reference); },
         Canvas::Game,
         {},
         false,
         true},
        {"foreground",
         [](GameContext& c, auto&) { return F::CreateUnsafeForegroundCanvasView(c, "Plain"); },
         Canvas::Foreground,
         {},
         false,
         false},
        {"foreground ref",
         [](GameContext& c, auto&) { return F::CreateUnsafeForegroundCanvasView(c, &reference); },
         Canvas::Foreground,
         {},
         false,
         true},
        {"app screen", [](GameContext& c, auto&) { return F::CreateAppScreen(c, "Screen A"); }, Canvas::App,
         ModalCategory::Screen, false, false},
        {"app screen ref", [](GameContext& c, auto&) { return F::CreateAppScreen(c, &reference); }, Canvas::App,
         ModalCategory::Screen, false, true},
        {"async app screen", [](GameContext& c, auto& s) { return F::CreateAsyncAppScreen(c, "Screen A", s); },
         Canvas::App, ModalCategory::Screen, true, false},
        {"async app screen ref", [](GameContext& c, auto& s) { return F::CreateAsyncAppScreen(c, &reference, s); },
         Canvas::App, ModalCategory::Screen, true, true},
        {"app popup", [](GameContext& c, auto&) { return F::CreateAppPopup(c, "Popup A"); }, Canvas::App,
         ModalCategory::Popup, false, false},
        {"app popup ref", [](GameContext& c, auto&) { return F::CreateAppPopup(c, &reference); }, Canvas::App,
         ModalCategory::Popup, false, true},
        {"async app popup", [](GameContext& c, auto& s) { return F::CreateAsyncAppPopup(c, "Popup A", s); },
         Canvas::App, ModalCategory::Popup, true, false},
        {"async app popup ref", [](GameContext& c, auto& s) { return F::CreateAsyncAppPopup(c, &reference, s); },
         Canvas::App, ModalCategory::Popup, true, true},
        {"game screen", [](GameContext& c, auto&) { return F::CreateGameScreen(c, "Screen A"); }, Canvas::Game,
         ModalCategory::Screen, false, false},
        {"game screen ref", [](GameContext& c, auto&) { return F::CreateGameScreen(c, &reference); }, Canvas::Game,
         ModalCategory::Screen, false, true},
        {"game popup", [](GameContext& c, auto&) { return F::CreateGamePopup(c, "Popup A"); }, Canvas::Game,
         ModalCategory::Popup, false, false},
        {"game popup ref", [](GameContext& c, auto&) { return F::CreateGamePopup(c, &reference); }, Canvas::Game,
         ModalCategory::Popup, false, true},
        {"async game popup", [](GameContext& c, auto& s) { return F::CreateAsyncGamePopup(c, "Popup A", s); },
         Canvas::Game, ModalCategory::Popup, true, false},
        {"async game popup ref", [](GameContext& c, auto& s) { return F::CreateAsyncGamePopup(c, &reference, s); },
         Canvas::Game, ModalCategory::Popup, true, true},
        {"modal popup", [](GameContext& c, auto&) { return F::CreateModalPopup(c, "Modal Popup"); }, Canvas::App,
         ModalCategory::ModalPopup, false, false},
        {"modal popup ref", [](GameContext& c, auto&) { return F::CreateModalPopup(c, &reference); }, Canvas::App,
         ModalCategory::ModalPopup, false, true},
        {"async modal popup", [](GameContext& c, auto& s) { return F::CreateAsyncModalPopup(c, "Modal Popup", s); },
         Canvas::App, ModalCategory::ModalPopup, true, false},
        {"async modal popup ref", [](GameContext& c, auto& s) { return F::CreateAsyncModalPopup(c, &reference, s); },
         Canvas::App, ModalCategory::ModalPopup, true, true},
    };
    for (const FactoryCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a new source, so the identity check cannot pass on one left over from an
        // earlier row.
        auto source = std::make_shared<async::CompletionSource<bool>>();
        GameEntity* entity = c.create(game(), source);
        ASSERT_NE(entity, nullptr);
        EXPECT_FALSE(entity->hasView()) << "the view comes later";
        // The canvas is looked up as a view, because the parent component stores the parent's
        // IView and not its transform. The foreground canvas is reached through its own entity.
        IView* expected = c.parent == Canvas::App    ? AppCanvas()
                          : c.parent == Canvas::Game ? GameCanvas()
                                                     : game().appUnsafeForegroundCanvasEntity()->view().Value;
        ASSERT_TRUE(entity->hasParent());
        EXPECT_EQ(entity->parent().Value, expected);
        EXPECT_FALSE(entity->isPooled());
        EXPECT_FALSE(entity->hasAssetString()) << "strings name resources";
        // The two ways of naming an asset exclude each other: a reference is stored as given, with
        // AutoRelease on, and no Asset is set, while a plain string becomes an Asset.
        if (c.byReference) {
            ASSERT_TRUE(entity->hasAssetReference());
            EXPECT_EQ(entity->assetReference().Value, &reference);
            EXPECT_TRUE(entity->assetReference().AutoRelease);
            EXPECT_FALSE(entity->hasAsset());
        } else {
            EXPECT_TRUE(entity->hasAsset());
        }
        // The modal flag and the category go together: screens, popups and modal popups have both,
        // and plain canvas views have neither.
        EXPECT_EQ(entity->isModal(), c.category.has_value());
        EXPECT_EQ(entity->hasModalCategory(), c.category.has_value());
        if (c.category) {
            EXPECT_EQ(entity->modalCategory().Value, *c.category);
        }
        EXPECT_EQ(entity->hasAsyncCanvasView(), c.async);
        if (c.async) {
            // Compares the shared pointers, so the entity must hold the very source that was
            // passed in and not a new one.
            EXPECT_EQ(entity->asyncCanvasView().Value, source);
        }

        Frame();
        ASSERT_TRUE(entity->hasView());
        // Once the view exists, its transform must hang under the canvas as well, which shows that
        // the parent stored on the entity was really applied.
        EXPECT_EQ(&entity->view().Value->gameObject().transform().parent()->gameObject(), &expected->gameObject());
        EXPECT_FALSE(source->Task().IsCompleted()) << "the factory never completes the source";
        // Removes this case's view before the next row, so that screens and popups do not pile up
        // on the shared canvases.
        entity->isDestroyed(true);
        Frame();
    }
}

// The three calls before Build cover the app, game and foreground canvas in turn, and each must
// throw and not return an entity without a parent.
TEST_F(ViewsTest, FactoryPoolingAddressableKeysAndMissingCanvases) {
    // Before the canvases exist there is nothing to place a view under.
    EXPECT_THROW(F::CreateAppScreen(game(), "Screen A"), std::logic_error);
    EXPECT_THROW(F::CreateGamePopup(game(), "Popup A"), std::logic_error);
    EXPECT_THROW(F::CreateUnsafeForegroundCanvasView(game(), "Plain"), std::logic_error);

    Build();
    // The last argument asks for pooling, which is off by default, as the table test shows.
    GameEntity* screen = F::CreateAppScreen(game(), "Screen A", true);
    EXPECT_EQ(screen->asset().Value, "Screen A");
    EXPECT_EQ(screen->parent().Value, AppCanvas());
    EXPECT_TRUE(screen->isPooled());
    EXPECT_TRUE(screen->isModal());
    EXPECT_EQ(screen->modalCategory().Value, ModalCategory::Screen);
    EXPECT_FALSE(screen->hasView());

    // The final true marks the string as an addressable key. It is then stored as an AssetString
    // with AutoRelease on, and no Asset is set at this point.
    GameEntity* popup = F::CreateAsyncGamePopup(game(), "Popups/Addr", nullptr, false, true);
    ASSERT_TRUE(popup->hasAssetString());
    EXPECT_EQ(popup->assetString().Value, "Popups/Addr");
    EXPECT_TRUE(popup->assetString().AutoRelease);
    EXPECT_FALSE(popup->hasAsset());
    // The async component is there even though the source is null, so code that reads it has to
    // allow for an empty pointer.
    ASSERT_TRUE(popup->hasAsyncCanvasView());
    EXPECT_EQ(popup->asyncCanvasView().Value, nullptr) << "an absent source is stored unchanged";
    Frame();
    ASSERT_TRUE(popup->hasView());
    // The entity had no Asset when it was created; loading the key during the frame added one that
    // carries the prefab's name.
    EXPECT_EQ(popup->asset().Value, "AddrPopup") << "served by the addressable view system";
}

}  // namespace
}  // namespace corvane::views_test
