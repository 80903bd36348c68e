/*
 * Sets up the idle world for tests that open and close its scene through the frame host instead of
 * calling the systems directly. Requests are entities put into the game context; the next frame
 * run by the host reaches the feature through the runner's step callback. Setup order matters: the
 * base fixture resets the shared state first, the catalog, canvas and camera come before Boot, and
 * the runner comes last.
 */
#pragma once

// The idle feature with the world's scene, catalog and screens registered as the game does, frames run by
// the frame host at 60 per second (Step runs the systems in each).

#include <memory>
#include <string>

#include "common/SystemsRunner.hpp"
#include "engine/Application.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/world/Camera.hpp"
#include "idle/IdleAssets.hpp"
#include "idle/IdleFixture.hpp"
#include "idle/idle_test_support.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/RenderPipelineAsset.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane::idle_test {

class IdleWorldFixture : public IdleFixture {
protected:
    void SetUp() override {
        IdleFixture::SetUp();
        IdleAssets::Register();
        const std::string data = std::string(CORVANE_SOURCE_DIR) + "/data";
        engine::Application::SetDataPath(data);
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(engine::Addressables::LoadCatalog(data + "/addressables/catalog.json"));
        canvasObject = engine::GameObject::Create("App Canvas");
        GameEntity* canvas = game().CreateEntity();
        canvas->isAppCanvas(true);
        canvas->AddView(&canvasObject->AddComponent<StavoView>());
        catalogs = std::make_unique<AddressableAssetsCatalogCollection>();
        catalogs->Read(ReadJson("data/catalogs/AddressableAssetsCatalogCollection.json"));
        // The context gets a plain pointer, and entities refer to references inside the collection
        // by address, so the fixture must keep it alive and in place.
        contexts->config->SetAddressableAssetsCatalog(catalogs.get());
        cameraObject = engine::GameObject::Create("Qor Camera");
        game().ReplaceCamera(&cameraObject->AddComponent<engine::Camera>());
        RenderPipelineAsset::SetCurrent(&puzzlePipeline);
        auto& host = engine::FrameHost::Instance();
        host.SetClock(engine::FrameHost::Clock::Stepped);
        host.SetStepSeconds(1.0 / 60.0);
        Boot(true, Completed());
        // Added after Boot because Step uses the feature and cleanup systems that Boot creates.
        engine::GameObject::Create("Systems")->AddComponent<test::SystemsRunner>().step = [this] { Step(); };
    }

    // The completed levels at boot.
    virtual int Completed() const { return 0; }
    // One frame of the game's systems.
    virtual void Step() { Frame(); }

    void Run(int frames) { engine::FrameHost::Instance().Run(frames); }
    void Request(bool open) {
        GameEntity* request = game().CreateEntity();
        if (open)
            request->isIdleOpenWorld(true);
        else
            request->isIdleCloseWorld(true);
    }

    std::unique_ptr<AddressableAssetsCatalogCollection> catalogs;
    engine::GameObject* cameraObject = nullptr;
    engine::GameObject* canvasObject = nullptr;
    // Made current by address in SetUp, so tests can check by identity that closing the world
    // brings it back.
    RenderPipelineAsset puzzlePipeline{"Puzzle"};
};

}  // namespace corvane::idle_test
