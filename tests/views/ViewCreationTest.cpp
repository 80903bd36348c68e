/*
 * Checks how an entity that names a resource or an addressable key gets its view, and what becomes
 * of the view, its pool and its load when the entity ends. Build() has to run before a canvas is
 * used as parent, because the canvases come from the systems' initialisation. A test then puts
 * components on entities, steps frames so that the systems react, and reads the outcome from the
 * entity, the view and shared records: the Calls() list, the addressable reference counts and the
 * captured console. Setting isDestroyed is a request too, so its effects are read after the next
 * frame.
 */
#include <algorithm>

#include "ViewsFixture.hpp"
#include "engine/ObjectRegistry.hpp"
#include "engine/addressables/AssetReference.hpp"
#include "model/ListenerContextExtension.hpp"
#include "ui/views/EntityLink.hpp"

namespace corvane::views_test {
namespace {

using engine::GameObject;

TEST_F(ViewsTest, ResourceViewIsCreatedUnderItsParentLinkedAndDestroyedWithItsEntity) {
    Build();
    GameEntity* entity = Request("Plain", AppCanvas());
    Frame();

    // ViewOf gives null both for an entity without a view and for a view of another type, so this
    // one check rules out both.
    auto* view = ViewOf<TestView>(entity);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name(), "Plain");
    EXPECT_EQ(view->LinkedEntity(), entity);
    EXPECT_EQ(view->links, 1);
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_EQ(view->gameObject().transform().parent(), &AppCanvas()->gameObject().transform());
    // The TestChildView on the prefab's "Child" object is collected by its parent view and linked
    // to the same entity, so one entity stands behind the whole object tree.
    ASSERT_EQ(view->ChildViews.size(), 1u);
    EXPECT_EQ(view->ChildViews[0]->LinkedEntity(), entity);
    auto* link = view->gameObject().GetComponent<EntityLink>();
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(entity->IsRetainedBy(link));
    EXPECT_TRUE(entity->hasGameDestroyedListener());

    // The raw view pointer dangles once the object is destroyed. The ObjectRef turns false
    // instead, so it can still be asked after the frame.
    engine::ObjectRef<GameObject> object(&view->gameObject());
    entity->isDestroyed(true);
    Frame();
    // The entry has no "(pooled)" suffix, which shows that Cleanup received false for an entity
    // that did not ask for pooling.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Plain:Cleanup"}));
    EXPECT_FALSE(object);
    // The entity pointer is still readable because a released entity object is kept for reuse. No
    // entity may be created between the frame and these checks, or the pointer could already stand
    // for a new one.
    EXPECT_FALSE(entity->isEnabled());
    EXPECT_EQ(entity->retainCount(), 0) << "the link let go of the entity";
}

TEST_F(ViewsTest, EntityCreatedBeforeTheViewSystemsGetsItsViewInTheSameFrame) {
    GameEntity* entity = nullptr;
    int frame = 0;
    // The hook runs at the start of a step, ahead of root->Execute(), so the entity exists before
    // the view systems look for work. The counter keeps later frames from making another. The
    // lambda refers to the two locals, so frames may be stepped only while this test body runs.
    Build([&] {
        if (++frame == 1) entity = Request("Plain");
    });
    Frame();
    ASSERT_NE(entity, nullptr);
    EXPECT_NE(ViewOf<TestView>(entity), nullptr);
    EXPECT_EQ(ViewOf<TestView>(entity)->gameObject().transform().parent(), nullptr) << "no parent: scene root";
}

TEST_F(ViewsTest, PooledViewsAreReusedLastInFirstOutUnderTheNewParent) {
    Build();
    // The third argument marks the entity as pooled: its view goes back to a pool when the entity
    // ends instead of being destroyed.
    GameEntity* first = Request("Plain", AppCanvas(), true);
    GameEntity* second = Request("Plain", AppCanvas(), true);
    Frame();
    TestView* a = ViewOf<TestView>(first);
    TestView* b = ViewOf<TestView>(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b) << "an empty pool makes one instance per request";
    GameEntity* poolEntity = game().GetEntityWithObjectPool("Plain");
    ASSERT_NE(poolEntity, nullptr);

    // The two views are returned in separate frames to fix their order in the pool: b goes in
    // first, then a. The requests below must therefore get a first and b second.
    second->isDestroyed(true);
    Frame();
    first->isDestroyed(true);
    Frame();
    EXPECT_EQ(poolEntity->objectPool().Value->Count(), 2u);
    EXPECT_FALSE(a->gameObject().activeSelf());
    // A waiting view has no entity. If it kept the old one, it would point at an object that the
    // context may hand out again.
    EXPECT_EQ(a->LinkedEntity(), nullptr);

    // A sibling already under the game canvas: the reused view must come after it.
    GameEntity* sibling = Request("Plain", GameCanvas());
    // The sibling needs its own frame to be in place before the reused views arrive. It is not
    // pooled, so although it has the same asset name it leaves both waiting views alone.
    Frame();
    GameEntity* third = Request("Plain", GameCanvas(), true);
    GameEntity* fourth = Request("Plain", GameCanvas(), true);
    Frame();
    EXPECT_EQ(ViewOf<TestView>(third), a) << "the most recently returned view comes first";
    EXPECT_EQ(ViewOf<TestView>(fourth), b);
    EXPECT_EQ(poolEntity->objectPool().Value->Count(), 0u);
    // The views a and b first hung under the app canvas. Finding them here in the order sibling,
    // a, b shows that reuse moves a view to the new parent and puts it last among the children.
    const auto& children = GameCanvas()->gameObject().transform().children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], &ViewOf<TestView>(sibling)->gameObject().transform());
    EXPECT_EQ(children[1], &a->gameObject().transform());
    EXPECT_EQ(children[2], &b->gameObject().transform());
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_EQ(a->LinkedEntity(), third);
    // The same instance was linked once for the first entity and once for the third.
    EXPECT_EQ(a->links, 2);
    EXPECT_EQ(game().GetEntityWithObjectPool("Plain"), poolEntity) << "one pool per asset name";
}

// A view waiting in its pool goes when its parent goes, or with the scene: it leaves the pool, and the next
// request gets a new view instead of the freed one.
TEST_F(ViewsTest, APooledViewThatGoesWhileWaitingLeavesItsPool) {
    enum class Cause { ParentDestroyed, SceneUnloaded };
    for (Cause cause : {Cause::ParentDestroyed, Cause::SceneUnloaded}) {
        SCOPED_TRACE(cause == Cause::ParentDestroyed ? "parent destroyed" : "scene unloaded");
        Build();
        GameEntity* parentEntity = Request("Plain", AppCanvas());
        Frame();
        TestView* parent = ViewOf<TestView>(parentEntity);
        ASSERT_NE(parent, nullptr);
        // The pooled view waits under the parent it was given, so destroying that parent takes it
        // along. For the scene case there is no parent and the object waits at the scene root.
        GameEntity* pooled = Request("Plain", cause == Cause::ParentDestroyed ? parent : nullptr, true);
        Frame();
        engine::ObjectRef<GameObject> waiting(&ViewOf<TestView>(pooled)->gameObject());
        pooled->isDestroyed(true);
        Frame();
        // The pool belongs to an entity, not to the scene, so it can still be asked for its count
        // after the object or the whole scene is gone.
        GameEntity* poolEntity = game().GetEntityWithObjectPool("Plain");
        ASSERT_NE(poolEntity, nullptr);
        ASSERT_EQ(poolEntity->objectPool().Value->Count(), 1u);

        if (cause == Cause::ParentDestroyed) {
            parentEntity->isDestroyed(true);
        } else {
            engine::ObjectRegistry::Instance().UnloadScene();
        }
        Frame();
        EXPECT_FALSE(waiting);
        EXPECT_EQ(poolEntity->objectPool().Value->Count(), 0u);

        if (cause == Cause::SceneUnloaded) {  // the canvases and templates went with it: nothing more to ask
            // Each pass ends with TearDown and SetUp so that the next one starts with a fresh
            // engine and fresh contexts. SetUp must come last, because the test framework calls
            // TearDown once more after the body.
            TearDown();
            SetUp();
            continue;
        }
        GameEntity* next = Request("Plain", GameCanvas(), true);
        Frame();
        TestView* fresh = ViewOf<TestView>(next);
        ASSERT_NE(fresh, nullptr);
        // A reused instance would have counted its second link here, so 1 proves that the instance
        // is new.
        EXPECT_EQ(fresh->links, 1) << "a new view, not the one that went";
        EXPECT_TRUE(fresh->gameObject().activeSelf());
        TearDown();
        SetUp();
    }
}

TEST_F(ViewsTest, PooledViewNeverActsOnTheRecycledEntity) {
    Build();
    GameEntity* entity = Request("Plain", AppCanvas(), true);
    Frame();
    TestView* view = ViewOf<TestView>(entity);
    entity->isDestroyed(true);
    Frame();
    // The view can be read after its entity ended because it waits in the pool instead of being
    // destroyed.
    ASSERT_EQ(view->cleanups, 1);

    // The entity object is free again: the next entities may reuse it.
    std::vector<GameEntity*> fresh;
    // Which free entity object is handed out first is not relied on; it is enough that the old
    // pointer is among the four.
    for (int i = 0; i < 4; ++i) fresh.push_back(game().CreateEntity());
    ASSERT_NE(std::find(fresh.begin(), fresh.end(), entity), fresh.end()) << "the released entity object is reused";
    EXPECT_EQ(view->LinkedEntity(), nullptr);
    // One of these is the object the view was linked to before. If the view were still registered
    // on it, this end would raise its cleanup count from 1 to 2.
    for (GameEntity* e : fresh) e->isDestroyed(true);
    view->Unlink();  // must not touch the recycled entity
    Frame();
    EXPECT_EQ(view->cleanups, 1) << "the recycled entity's end is not the pooled view's business";
}

TEST_F(ViewsTest, AViewWhoseObjectGoesWhileLinkedIsNeverCalledAgain) {
    Build();
    GameEntity* entity = Request("Plain");
    Frame();
    TestView* view = ViewOf<TestView>(entity);
    // The address is kept as a plain pointer for comparison only. The link is gone after
    // DestroyImmediate, and the later IsRetainedBy call needs just its identity.
    const void* link = view->gameObject().GetComponent<EntityLink>();
    ASSERT_TRUE(entity->IsRetainedBy(link));
    // No frame is stepped before the next two checks: the link must let go while the object is
    // being destroyed, not at some later step.
    engine::Object::DestroyImmediate(&view->gameObject());
    EXPECT_FALSE(entity->hasGameDestroyedListener()) << "the registration ends with the object";
    EXPECT_FALSE(entity->IsRetainedBy(link)) << "the link let go of the entity";
    entity->isDestroyed(true);
    Frame();
    // TestView::Cleanup would have added "Plain:Cleanup", so an empty list shows that the entity's
    // end did not reach the freed view.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ViewsTest, AddressableViewGainsTheLoadedAssetsNameAndIsServedOnce) {
    Build();
    GameEntity* entity = game().CreateEntity();
    entity->AddAssetString("Views/Addr", true);
    entity->AddParent(AppCanvas());
    Frame();
    ASSERT_TRUE(entity->hasView());
    ASSERT_TRUE(entity->hasAsset());
    // The entity was given an address, and the system adds the loaded asset's name to it. That
    // makes it look like a request to the resources system too, which is why the view count is
    // checked again two frames later.
    EXPECT_EQ(entity->asset().Value, "AddrView");
    EXPECT_EQ(entity->view().Value->name(), "AddrView");
    EXPECT_TRUE(entity->hasAsyncOperationHandle());
    Frame(2);
    EXPECT_EQ(GameObject::FindObjectsOfType<TestView>().size(), 1u) << "the resources system does not serve it again";

    // Asset and AssetReference together: only the addressable system serves it.
    engine::AssetReference reference("Views/Addr");
    GameEntity* both = game().CreateEntity();
    both->AddAsset("Plain");
    both->AddAssetReference(&reference, true);
    Frame();
    ASSERT_TRUE(both->hasView());
    // The asset name "Plain" set above is replaced by the name of the asset that was really
    // loaded.
    EXPECT_EQ(both->asset().Value, "AddrView");
    EXPECT_EQ(GameObject::FindObjectsOfType<TestView>().size(), 2u);

    // An entity that already has a view gets no second one.
    GameEntity* served = Request("Plain");
    Frame();
    served->AddAssetString("Views/Addr", true);
    Frame();
    EXPECT_EQ(served->view().Value->name(), "Plain");
    // One view each for the first entity, the one with both components and this one. A fourth
    // would mean that the late address was served as well.
    EXPECT_EQ(GameObject::FindObjectsOfType<TestView>().size(), 3u);
}

// One way of loading and ending an addressable view. The first three flags set up the entity;
// `released` is the expected result, and in the table it holds only where autoRelease is set and
// pooled is not.
struct ReleaseCase {
    const char* label;
    bool byReference;
    bool autoRelease;
    bool pooled;
    bool released;
};

TEST_F(ViewsTest, LoadHandlesAreReleasedOnlyForAutoReleasedUnpooledViews) {
    const ReleaseCase cases[] = {
        {"key, auto-release", false, true, false, true},
        {"reference, auto-release", true, true, false, true},
        {"key, auto-release, pooled", false, true, true, false},
        {"reference, pooled", true, true, true, false},
        {"key, kept", false, false, false, false},
        {"reference, kept", true, false, false, false},
    };
    Build();
    engine::AssetReference reference("Views/Addr");
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Guards the start of each case: a handle left over from the case before would make the
        // counts below wrong.
        ASSERT_EQ(engine::Addressables::ReferenceCount("Views/Addr"), 0);
        GameEntity* entity = game().CreateEntity();
        if (c.byReference)
            entity->AddAssetReference(&reference, c.autoRelease);
        else
            entity->AddAssetString("Views/Addr", c.autoRelease);
        entity->isPooled(c.pooled);
        Frame();
        ASSERT_TRUE(entity->hasView());
        EXPECT_EQ(engine::Addressables::ReferenceCount("Views/Addr"), 1);
        // The handle is copied out first, because the component holding it goes away with the
        // entity.
        const engine::AnyAsyncOperationHandle handle = entity->asyncOperationHandle().Value;
        entity->isDestroyed(true);
        Frame();
        EXPECT_FALSE(entity->isEnabled());
        EXPECT_EQ(engine::Addressables::ReferenceCount("Views/Addr"), c.released ? 0 : 1);
        EXPECT_EQ(handle.IsValid(), !c.released);
        EXPECT_EQ(assetReferenceSystem->PendingReleaseCount(), 0u);
        // The owner's part (and the test's clean-up): give back what was kept.
        if (handle.IsValid()) handle.Release();
        // The pool is named after the loaded asset, not its address. Dropping it here keeps a
        // waiting view from serving the next pooled case, which has to do its own load.
        if (c.pooled) game().GetEntityWithObjectPool("AddrView")->Destroy();
    }
}

TEST_F(ViewsTest, APooledAddressIsLoadedOnceForEveryRequestAndAgainOnceGivenBack) {
    Build();
    const auto requestPooled = [this] {
        GameEntity* entity = game().CreateEntity();
        entity->AddAssetString("Views/Addr", true);
        entity->isPooled(true);
        // Stepping inside the lambda means that each request is served before the next one is
        // made.
        Frame();
        return entity;
    };
    GameEntity* first = requestPooled();
    ASSERT_TRUE(first->hasView());
    const engine::AnyAsyncOperationHandle handle = first->asyncOperationHandle().Value;
    IView* view = first->view().Value;
    first->isDestroyed(true);
    Frame();
    // The view comes back from its pool on the first load: no second one.
    GameEntity* second = requestPooled();
    ASSERT_TRUE(second->hasView());
    EXPECT_EQ(second->view().Value, view);
    EXPECT_EQ(second->asset().Value, "AddrView");
    // The count stays at 1 and the handle below equals the first one: the second entity shares the
    // earlier load instead of adding its own.
    EXPECT_EQ(engine::Addressables::ReferenceCount("Views/Addr"), 1);
    EXPECT_TRUE(second->asyncOperationHandle().Value == handle);
    // Two at once: the pool makes the second view from the same load.
    GameEntity* third = requestPooled();
    ASSERT_TRUE(third->hasView());
    EXPECT_NE(third->view().Value, view);
    EXPECT_EQ(engine::Addressables::ReferenceCount("Views/Addr"), 1);
    // Given back by its owner: the next request loads it again.
    handle.Release();
    // Both views are back in the pool before the fourth request. The count fell to 0 with the
    // release above, so the 1 read afterwards must come from a new load, even though views were
    // waiting.
    second->isDestroyed(true);
    third->isDestroyed(true);
    Frame();
    GameEntity* fourth = requestPooled();
    ASSERT_TRUE(fourth->hasView());
    EXPECT_EQ(engine::Addressables::ReferenceCount("Views/Addr"), 1);
    EXPECT_TRUE(fourth->asyncOperationHandle().Value.IsValid());
    // Pooled views keep their load when they end, so the test gives this last one back itself.
    fourth->asyncOperationHandle().Value.Release();
    game().GetEntityWithObjectPool("AddrView")->Destroy();
}

TEST_F(ViewsTest, AViewThatCannotBeMadeFailsAloneAndEndsAnAwaitedModal) {
    Build();
    auto source = std::make_shared<async::CompletionSource<bool>>();
    // All the requests go into one frame, so that the failing ones and the good one are handled as
    // a batch.
    GameEntity* noView = Request("NoView");
    GameEntity* unknown = Request("Nothing");
    GameEntity* good = Request("Plain");
    GameEntity* missingPopup = game().CreateEntity();
    missingPopup->AddAssetString("Views/Missing", true);
    missingPopup->isModal(true);
    missingPopup->AddAsyncCanvasView(source);
    missingPopup->AddModalCategory(ModalCategory::Popup);
    GameEntity* noViewModal = Request("NoView");
    noViewModal->isModal(true);
    noViewModal->AddModalCategory(ModalCategory::Screen);
    GameEntity* addrNoView = game().CreateEntity();
    addrNoView->AddAssetString("Views/NoView", true);
    const auto task = source->Task();
    Frame();

    EXPECT_NE(ViewOf<TestView>(good), nullptr) << "the rest of the batch still gets its views";
    const auto errors = Errors();
    const auto logged = [&](const std::string& text) { return std::count(errors.begin(), errors.end(), text); };
    // Two entities ask for "NoView", the plain one and the modal one, hence two entries. The
    // addressable one is logged under its asset name, "AddrNoView", and not under its address.
    EXPECT_EQ(logged("Cannot find resource NoView"), 2);
    EXPECT_EQ(logged("Cannot find resource AddrNoView"), 1);
    EXPECT_EQ(logged("Cannot load addressable asset Views/Missing"), 1);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("Nothing") != std::string::npos; }),
              1)
        << "the asset service names the resource it could not instantiate";

    // Plain entities stay (their owner decides); modals and awaited entities are ended.
    EXPECT_TRUE(noView->isEnabled());
    EXPECT_FALSE(noView->hasView());
    EXPECT_TRUE(unknown->isEnabled());
    EXPECT_TRUE(addrNoView->isEnabled());
    EXPECT_FALSE(missingPopup->isEnabled());
    EXPECT_FALSE(noViewModal->isEnabled());
    EXPECT_TRUE(task.IsFaulted()) << "a waiting opener must not take the missing popup for an answer";
    EXPECT_EQ(GameObject::FindObjectsOfType<TestView>().size(), 1u);
    for (const char* name : {"NoView", "AddrNoView"})
        EXPECT_EQ(GameObject::Find(name), nullptr) << name << ": no orphan object is left behind";
    // The addressable system reports its failed load itself; nothing else went wrong.
    const auto exceptions = engine::Console::Captured(engine::LogChannel::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("Views/Missing"), std::string::npos);
    // TearDown expects no captured exception, so the one this test provokes has to be cleared
    // here.
    engine::Console::ClearCaptured();
}

TEST_F(ViewsTest, RootCanvasesAndCameraAreMadeOnceAndReleasedAtTearDown) {
    Build();
    GameEntity* appCanvas = game().appCanvasEntity();
    GameEntity* background = game().appUnsafeBackgroundCanvasEntity();
    GameEntity* foreground = game().appUnsafeForegroundCanvasEntity();
    GameEntity* gameCanvas = game().gameCanvasEntity();
    ASSERT_NE(appCanvas, nullptr);
    ASSERT_NE(background, nullptr);
    ASSERT_NE(foreground, nullptr);
    ASSERT_NE(gameCanvas, nullptr);
    EXPECT_TRUE(gameCanvas->isSafeGameCanvas());
    // The names come from the fixture's canvas prefab, which gives both canvases the same three
    // layers. The parent's name, checked below, is what tells the app canvas from the game canvas.
    EXPECT_EQ(appCanvas->view().Value->name(), "Content");
    EXPECT_EQ(background->view().Value->name(), "Background");
    EXPECT_EQ(foreground->view().Value->name(), "Foreground");
    EXPECT_EQ(gameCanvas->view().Value->name(), "Content");
    auto* appRoot = appCanvas->view().Value->gameObject().transform().parent();
    ASSERT_NE(appRoot, nullptr);
    EXPECT_EQ(appRoot->gameObject().name(), "SafeAppCanvas");
    EXPECT_EQ(background->view().Value->gameObject().transform().parent(), appRoot);
    EXPECT_EQ(gameCanvas->view().Value->gameObject().transform().parent()->gameObject().name(), "SafeGameCanvas");
    EXPECT_EQ(appCanvas->retainCount(), 1) << "canvas layers are not linked";

    ASSERT_TRUE(contexts->app->hasAppCamera());
    engine::Camera* camera = contexts->app->appCamera().Value;
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name(), "AppCamera");

    for (const char* address : {"View/SafeAppCanvas", "View/SafeGameCanvas", "View/AppCamera"})
        EXPECT_EQ(engine::Addressables::ReferenceCount(address), 1) << address;
    // Teardown is run by hand so that the counts can be read right after it. The reset at the end
    // then keeps the fixture from tearing the systems down a second time.
    root->TearDown();
    for (const char* address : {"View/SafeAppCanvas", "View/SafeGameCanvas", "View/AppCamera"})
        EXPECT_EQ(engine::Addressables::ReferenceCount(address), 0) << address;
    root.reset();
}

}  // namespace
}  // namespace corvane::views_test
