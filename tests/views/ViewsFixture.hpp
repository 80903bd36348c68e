/*
 * Runs the view-related systems of the app against a fresh engine and lets tests watch them. SetUp
 * resets the engine and registers the assets, Build() assembles the systems and hangs them on an
 * engine object, and from then on every stepped frame runs the test's hook, Execute and Cleanup in
 * that order. Requests are plain entities with components, so a view shows up only after a frame.
 * The test views and the recording analytics proxy write down the calls they get; the list behind
 * Calls() is shared by all views and is emptied in SetUp.
 */
#pragma once

#include "common/SystemsRunner.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/tracking/IFirebaseAnalyticsProxy.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "app/AppPausedService.hpp"
#include "app/CorvaneService.hpp"
#include "app/systems/Feature.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/world/Camera.hpp"
#include "events/app/AppEventSystems.hpp"
#include "events/config/ConfigEventSystems.hpp"
#include "events/game/GameEventSystems.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "ui/CameraView.hpp"
#include "ui/gameui/GameUiFeature.hpp"
#include "ui/modal/ModalFeature.hpp"
#include "ui/modal/ModalStavoView.hpp"
#include "ui/views/AddViewFromAssetReferenceSystem.hpp"
#include "ui/views/AddViewFromResourcesSystem.hpp"
#include "ui/views/InitAppCameraSystem.hpp"
#include "ui/views/InitAppCanvasSystem.hpp"
#include "ui/views/InitGameCanvasSystem.hpp"
#include "ui/views/SafeCanvasView.hpp"
#include "ui/views/StavoChildView.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane::views_test {

// Every call a test view receives, in order, for all views: "<object name>:<call>".
inline std::vector<std::string>& Calls() {
    // A static inside an inline function is one object for the whole program, so views and tests
    // from different source files share the same list.
    static std::vector<std::string> calls;
    return calls;
}

// Counts its links and cleanups, which lets a test tell a reused instance (links 2) from a new one
// (links 1).
class TestView : public engine::Cloneable<TestView, StavoView> {
public:
    int links = 0;
    int cleanups = 0;
    void Link(Contexts& contexts, GameEntity& entity) override {
        // The base call comes first, so the counter goes up only when linking has finished without
        // throwing.
        StavoView::Link(contexts, entity);
        ++links;
    }
    void Cleanup(bool isPooled) override {
        // The call is recorded before the base class runs, while the object and its name are sure
        // to be there. "Plain" gives "Plain:Cleanup", or "Plain:Cleanup(pooled)" when the view
        // goes back to a pool.
        ++cleanups;
        Calls().push_back(name() + ":Cleanup" + (isPooled ? "(pooled)" : ""));
        StavoView::Cleanup(isPooled);
    }
};

// Adds no behaviour of its own; it gives the "Plain" prefab a child component for its parent view
// to collect and link.
class TestChildView : public engine::Cloneable<TestChildView, StavoChildView> {};

// A screen or popup that records its state calls. While `holdHide` is set, a hide finishes only when the test
// calls FinishHide (as an animation would, later).
class TestModalView : public engine::Cloneable<TestModalView, ModalStavoView> {
public:
    // Shared by all instances, so it also applies to views made later in the test, and SetUp has
    // to switch it off again.
    static inline bool holdHide = false;
    // The callback of a hide that is being held. There is room for one, so finish a held hide
    // before starting another on the same view.
    Callback pendingHide;

    void Show(Callback callback) override { Record("Show", std::move(callback), false); }
    void Hide(Callback callback) override { Record("Hide", std::move(callback), holdHide); }
    void Suspend(Callback callback) override { Record("Suspend", std::move(callback), false); }
    void Resume(Callback callback) override { Record("Resume", std::move(callback), false); }
    void FinishHide() {
        // The callback is taken out and the member emptied before the base class runs. If the
        // callback leads to another held Hide, that one can store its own callback without being
        // wiped afterwards.
        Callback callback = std::move(pendingHide);
        pendingHide = nullptr;
        ModalStavoView::Hide(std::move(callback));
    }

private:
    // Notes the call as soon as it arrives, so a held hide is already in Calls() although it has
    // not finished. Only Hide passes a `hold` that can be true, so what is parked is always a
    // hide.
    void Record(const char* call, Callback callback, bool hold) {
        Calls().push_back(name() + ":" + call);
        if (hold) {
            pendingHide = std::move(callback);
            return;
        }
        // Exactly one of the four names matches, so the callback is moved from once.
        const std::string which = call;
        if (which == "Show") ModalStavoView::Show(std::move(callback));
        if (which == "Hide") ModalStavoView::Hide(std::move(callback));
        if (which == "Suspend") ModalStavoView::Suspend(std::move(callback));
        if (which == "Resume") ModalStavoView::Resume(std::move(callback));
    }
};

// A second modal type without recording, for tests that need views of two different classes.
class OtherModalView : public engine::Cloneable<OtherModalView, ModalStavoView> {};

using test::SystemsRunner;

// Records the analytics events the tracking hub sends.
class RecordingFirebase : public IFirebaseAnalyticsProxy {
public:
    struct Event {
        std::string name;
        std::vector<sdk::Parameter> parameters;
        std::string Param(const std::string& key) const {
            for (const auto& p : parameters)
                if (p.Name() == key && p.IsString()) return p.StringValue();
            return "<none>";
        }
    };
    std::vector<Event> events;
    void LogEvent(std::string_view name, const std::vector<sdk::Parameter>& parameters) override {
        events.push_back({std::string(name), parameters});
    }
    void SetUserProperty(std::string_view, std::string_view) override {}
    std::vector<std::string> Screens() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.name == "screen_view") out.push_back(e.Param("screen_name"));
        return out;
    }
};

// A fresh engine and contexts per test, the view assets below, and the UI part of the app systems in their
// order: canvases and camera, a hook for game logic, the modal feature, the game-UI feature, the two view
// systems, the event systems and the cleanup.
//
// Resources: "Plain" (TestView with a TestChildView child), "Screen A/B/C", "Popup A/B", "Modal Popup"
// (TestModalView), "Other" (OtherModalView), "Corvane Settings Screen" (TestModalView), "NoView" (nothing).
// Addressables: "Views/Addr" (TestView "AddrView"), "Popups/Addr" (TestModalView "AddrPopup"),
// "Views/NoView" ("AddrNoView", no view), "Views/Missing" (fails to load), and the canvases and camera.
class ViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears engine state left by an earlier test before anything below registers or captures
        // again.
        engine::StaticReset::RunAll();
        engine::FrameHost::Instance().Bind();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
        Calls().clear();
        TestModalView::holdHide = false;
        contexts = &Contexts::sharedInstance();
        RegisterResources();
        RegisterAddressables();
        // The config context is handed a raw pointer, so the fixture owns the catalog collection
        // and keeps it alive for the whole test. The same goes for `paused` below.
        catalogs = std::make_unique<AddressableAssetsCatalogCollection>();
        catalogs->View.SafeAppCanvasRef = engine::AssetReference("View/SafeAppCanvas");
        catalogs->View.SafeGameCanvasRef = engine::AssetReference("View/SafeGameCanvas");
        catalogs->View.AppCameraRef = engine::AssetReference("View/AppCamera");
        contexts->config->SetAddressableAssetsCatalog(catalogs.get());
        CorvaneService::Instance().SetAppPausedService(&paused);
        firebase = std::make_shared<RecordingFirebase>();
        tracking = std::make_unique<Tracking>(nullptr, firebase);
        tracking->SetGdprConsent(true);
        Tracking::Instance = tracking.get();
    }

    // The exception check comes first, while the capture still holds this test's entries. The
    // streamed front() is evaluated only when the check fails, so an empty list is no problem.
    void TearDown() override {
        // Engine callbacks swallow exceptions into the console: none may have happened.
        EXPECT_TRUE(engine::Console::Captured(engine::LogChannel::Exception).empty())
            << engine::Console::Captured(engine::LogChannel::Exception).front();
        // A test may have torn the systems down and reset `root` already; then this step is
        // skipped.
        if (root) root->TearDown();
        root.reset();
        assetReferenceSystem.reset();
        // The global pointer is cleared before its object is destroyed, so nothing can reach a
        // dead hub through it.
        Tracking::Instance = nullptr;
        tracking.reset();
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        engine::Console::SetEcho(true);
    }

    // Builds and initialises the systems. `gameLogic` runs where the active game's features run.
    void Build(std::function<void()> gameLogic = nullptr) {
        logic = std::move(gameLogic);
        // The order of adding matters. The features that may create view requests come before the
        // two view systems, which come before the event systems, so a request can be served within
        // its own frame. The cleanup systems are last, after the others have seen the frame's
        // changes.
        root = std::make_shared<Feature>();
        root->Add(std::make_shared<InitAppCanvasSystem>(*contexts));
        root->Add(std::make_shared<InitAppCameraSystem>(*contexts));
        root->Add(std::make_shared<InitGameCanvasSystem>(*contexts));
        // The feature gets a function instead of a pointer, so the hub is looked up when it is
        // needed and TearDown can take it away.
        root->Add(std::make_shared<ModalFeature>(*contexts, []() -> ITracking* { return Tracking::Instance; }));
        root->Add(std::make_shared<GameUiFeature>(*contexts));
        root->Add(std::make_shared<AddViewFromResourcesSystem>(*contexts));
        // Kept in a member as well, so that tests can ask for its pending releases.
        assetReferenceSystem = std::make_shared<AddViewFromAssetReferenceSystem>(*contexts);
        root->Add(assetReferenceSystem);
        root->Add(std::make_shared<AppEventSystems>(*contexts));
        root->Add(std::make_shared<GameEventSystems>(*contexts));
        root->Add(std::make_shared<ConfigEventSystems>(*contexts));
        root->Add(std::make_shared<GameCleanupSystems>(*contexts));
        root->CommitChanges();
        // The canvases and the camera are made here, so AppCanvas() and GameCanvas() work before
        // the first frame.
        root->Initialize();
        engine::GameObject* host = engine::GameObject::Create("Systems");
        // The hook runs before every system, so what it creates is visible to all of them in the
        // same frame.
        host->AddComponent<SystemsRunner>().step = [this] {
            if (logic) logic();
            root->Execute();
            root->Cleanup();
        };
    }

    static void Frame(int frames = 1) { engine::FrameHost::Instance().StepFrames(frames); }

    GameContext& game() const { return *contexts->game; }
    // Both canvas getters read through the entity and its view unchecked, so call them only after
    // Build().
    IView* AppCanvas() const { return contexts->game->appCanvasEntity()->view().Value; }
    IView* GameCanvas() const { return contexts->game->gameCanvasEntity()->view().Value; }

    // Only describes the wanted view; the systems make it in a later frame. Without a parent no
    // Parent component is added, and the view then lands at the scene root.
    GameEntity* Request(const std::string& asset, IView* parent = nullptr, bool pooled = false) {
        GameEntity* e = game().CreateEntity();
        e->AddAsset(asset);
        if (parent != nullptr) e->AddParent(parent);
        e->isPooled(pooled);
        return e;
    }
    template <class T = IView>
    static T* ViewOf(GameEntity* entity) {
        return entity->hasView() ? dynamic_cast<T*>(entity->view().Value) : nullptr;
    }
    static std::vector<std::string> Errors() { return engine::Console::Captured(engine::LogChannel::Error); }

    Contexts* contexts = nullptr;
    std::unique_ptr<AddressableAssetsCatalogCollection> catalogs;
    AppPausedService paused;
    std::shared_ptr<RecordingFirebase> firebase;
    std::unique_ptr<Tracking> tracking;
    std::shared_ptr<Feature> root;
    std::shared_ptr<AddViewFromAssetReferenceSystem> assetReferenceSystem;
    std::function<void()> logic;

private:
    // Makes one prefab object under the inactive holder. With void as the type no component is
    // added; the `if constexpr` is needed because AddComponent<void> must not even be compiled.
    template <class TView>
    static std::shared_ptr<engine::GameObject> Template(engine::GameObject& holder, const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetParent(&holder.transform(), false);
        if constexpr (!std::is_void_v<TView>) object->AddComponent<TView>();
        // The engine owns the object, so the shared pointer gets a deleter that does nothing. The
        // default one would delete it behind the engine's back.
        return std::shared_ptr<engine::GameObject>(object, [](engine::GameObject*) {});
    }

    static void RegisterResources() {
        // Templates wait under an inactive holder so that they never run callbacks themselves.
        engine::GameObject* holder = engine::GameObject::Create("Templates");
        // Switched off before any template is put below it, since a template added to an active
        // holder would be active itself.
        holder->SetActive(false);
        engine::Resources::Register<engine::GameObject>("Plain", [holder] {
            auto object = Template<TestView>(*holder, "Plain");
            engine::GameObject* child = engine::GameObject::Create("Child");
            child->transform().SetParent(&object->transform(), false);
            child->AddComponent<TestChildView>();
            return object;
        });
        // Each factory copies the `name` pointer. It points to a string literal, which lives as
        // long as the program, so it stays valid after the loop.
        for (const char* name :
             {"Screen A", "Screen B", "Screen C", "Popup A", "Popup B", "Modal Popup", "Corvane Settings Screen"})
            engine::Resources::Register<engine::GameObject>(
                name, [holder, name] { return Template<TestModalView>(*holder, name); });
        engine::Resources::Register<engine::GameObject>(
            "Other", [holder] { return Template<OtherModalView>(*holder, "Other"); });
        engine::Resources::Register<engine::GameObject>("NoView",
                                                        [holder] { return Template<void>(*holder, "NoView"); });
    }

    static void RegisterAddressables() {
        // Each entry ties an address, which requests and reference counts use, to an asset name,
        // which the prefab builders below and the finished entity use. A request for "Views/Addr"
        // thus ends with the asset "AddrView".
        const nlohmann::json catalog = {
            {"assets",
             {{{"address", "Views/Addr"}, {"name", "AddrView"}, {"kind", "prefab"}},
              {{"address", "Popups/Addr"}, {"name", "AddrPopup"}, {"kind", "prefab"}},
              {{"address", "Views/NoView"}, {"name", "AddrNoView"}, {"kind", "prefab"}},
              {{"address", "Views/Missing"}, {"name", "Missing"}, {"kind", "prefab"}},
              {{"address", "View/SafeAppCanvas"}, {"name", "SafeAppCanvas"}, {"kind", "prefab"}},
              {{"address", "View/SafeGameCanvas"}, {"name", "SafeGameCanvas"}, {"kind", "prefab"}},
              {{"address", "View/AppCamera"}, {"name", "AppCamera"}, {"kind", "prefab"}}}},
        };
        // A fatal assertion needs a function that returns void, and it leaves only this function:
        // SetUp would still carry on.
        ASSERT_TRUE(engine::Addressables::LoadCatalogFromJson(catalog, "."));
        engine::Addressables::RegisterPrefab("AddrView",
                                             [](engine::GameObject& root) { root.AddComponent<TestView>(); });
        engine::Addressables::RegisterPrefab("AddrPopup",
                                             [](engine::GameObject& root) { root.AddComponent<TestModalView>(); });
        engine::Addressables::RegisterPrefab("AddrNoView", [](engine::GameObject&) {});
        // Failures are set by address, unlike prefabs, which are registered by asset name. This is
        // the load that the failure test counts on.
        engine::Addressables::SetFailure("Views/Missing");
        // Builds a root with three layers and hands them to its SafeCanvasView. The index pairs
        // names with fields: 0 is the background, 1 the content, 2 the foreground, so the two
        // lists must stay in step.
        const auto canvas = [](engine::GameObject& root) {
            auto& view = root.AddComponent<SafeCanvasView>();
            StavoView* layers[3] = {};
            const char* names[3] = {"Background", "Content", "Foreground"};
            for (int i = 0; i < 3; ++i) {
                engine::GameObject* layer = engine::GameObject::Create(names[i]);
                layer->transform().SetParent(&root.transform(), false);
                layers[i] = &layer->AddComponent<StavoView>();
            }
            view.UnsafeBackground = layers[0];
            view.Content = layers[1];
            view.UnsafeForeground = layers[2];
        };
        engine::Addressables::RegisterPrefab("SafeAppCanvas", canvas);
        engine::Addressables::RegisterPrefab("SafeGameCanvas", canvas);
        engine::Addressables::RegisterPrefab("AppCamera", [](engine::GameObject& root) {
            auto& camera = root.AddComponent<engine::Camera>();
            root.AddComponent<CameraView>().Camera = &camera;
        });
    }
};

}  // namespace corvane::views_test
