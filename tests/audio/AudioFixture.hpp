#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CorvaneService.hpp"
#include "app/systems/Feature.hpp"
#include "async/Task.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSettings.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "model/Contexts.hpp"
#include "model/audio/AudioCleanupSystems.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/config/IGameConfig.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "ui/audio/AudioFeature.hpp"
#include "ui/audio/AudioStartup.hpp"

// The game configuration's template of pooled sources.
class PooledTemplateConfig final : public corvane::IGameConfig {
public:
    engine::AudioSource* PooledAudioSource() const override { return source; }
    engine::AudioSource* source = nullptr;
};

// A fresh process with the shipped asset catalogs, the two sources made by the audio start-up step, and the
// audio feature followed by the Audio cleanup, run once per stepped frame of the headless host.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
        contexts = &corvane::Contexts::sharedInstance();

        const std::string root = CORVANE_SOURCE_DIR;
        ASSERT_TRUE(engine::Addressables::LoadCatalog(root + "/data/addressables/catalog.json"));
        ASSERT_TRUE(catalogs.Load(root + "/data/catalogs/AddressableAssetsCatalogCollection.json"));
        contexts->config->SetAddressableAssetsCatalog(&catalogs);

        engine::GameObject* prototype = engine::GameObject::Create("PooledAudioSource");
        prototype->SetActive(false);
        gameConfig.source = &prototype->AddComponent<engine::AudioSource>();
        contexts->config->SetGameConfig(&gameConfig);

        click = engine::AudioClip::Create("Click", 0.25f);
        collect = engine::AudioClip::Create("Collect", 0.5f);
        song = engine::AudioClip::Create("Song", 30.0f);
        other = engine::AudioClip::Create("OtherSong", 20.0f);
    }

    void TearDown() override {
        root.reset();
        engine::StaticReset::RunAll();
        corvane::Contexts::ResetSharedInstance();
        engine::Console::Reset();
        engine::Console::SetEcho(true);
    }

    // Runs the audio start-up step to its end (the asset system answers on a later frame).
    async::Task<void> StartAudio() {
        async::Task<void> task = corvane::AudioStartup::InitAudio(*contexts);
        for (int frame = 0; frame < 5 && !task.IsCompleted(); ++frame) host().Step();
        return task;
    }

    // The feature and the cleanup as the app systems hold them, initialised.
    void BuildSystems() {
        root = std::make_shared<corvane::Feature>();
        root->Add(std::make_shared<corvane::AudioFeature>(*contexts, prefs));
        root->Add(std::make_shared<corvane::AudioCleanupSystems>(*contexts));
        root->CommitChanges();
        root->Initialize();
    }

    // One frame: time moves on, then the systems and the cleanup run.
    void Frame(double seconds = 1.0 / 60.0) {
        host().Step(seconds);
        root->Execute();
        root->Cleanup();
    }

    static engine::FrameHost& host() { return engine::FrameHost::Instance(); }
    static engine::NullAudioBackend& Recorder() { return *engine::AudioSettings::Recorder(); }
    corvane::AudioContext& audio() { return *contexts->audio; }
    engine::AudioSource& App() { return *audio().appAudioSource().Value; }
    engine::AudioSource& Game() { return *audio().gameAudioSource().Value; }
    int RequestCount() {
        int count = 0;
        for (corvane::AudioEntity* e : audio().GetEntities()) count += e->hasAudio() ? 1 : 0;
        return count;
    }

    corvane::Contexts* contexts = nullptr;
    corvane::AddressableAssetsCatalogCollection catalogs;
    PooledTemplateConfig gameConfig;
    engine::PlayerPrefsStore store{""};
    corvane::StavoPlayerPrefs prefs{store};
    std::shared_ptr<corvane::Feature> root;
    std::shared_ptr<engine::AudioClip> click, collect, song, other;
};
