#pragma once

// The idle world as the game runs it: besides the idle feature, the modal systems and the view creation that
// bring its screens up, and the App and Game events dispatched after the systems of each frame (the views
// hear of changes through them); a phone-sized screen.

#include <memory>

#include "analytics/tracking/Tracking.hpp"
#include "app/systems/Feature.hpp"
#include "engine/Screen.hpp"
#include "events/app/AppEventSystems.hpp"
#include "events/game/GameEventSystems.hpp"
#include "idle/IdleWorldFixture.hpp"
#include "meta/currency/CurrencyUiView.hpp"
#include "tween/Tweens.hpp"
#include "ui/modal/ModalFeature.hpp"
#include "ui/views/AddViewFromAssetReferenceSystem.hpp"

namespace corvane::idle_test {

class IdleViewsFixture : public IdleWorldFixture {
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    void SetUp() override {
        IdleWorldFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
        ui = std::make_unique<Feature>();
        ui->Add(std::make_shared<ModalFeature>(*contexts, []() -> ITracking* { return Tracking::Instance; }));
        ui->Add(std::make_shared<AddViewFromAssetReferenceSystem>(*contexts));
        ui->Add(std::make_shared<AppEventSystems>(*contexts));
        ui->Add(std::make_shared<GameEventSystems>(*contexts));
        ui->CommitChanges();
        ui->Initialize();
    }

    void TearDown() override {
        // The coin counters hold the wallet, which goes with the test's backend: they go first.
        for (CurrencyUiView* counter : engine::GameObject::FindObjectsOfType<CurrencyUiView>(true))
            engine::Object::DestroyImmediate(&counter->gameObject());
        ui.reset();
        IdleWorldFixture::TearDown();
    }

    // The idle feature, the views and the events, then the cleanups.
    void Step() override {
        feature->Execute();
        ui->Execute();
        feature->Cleanup();
        ui->Cleanup();
        cleanup->Execute();
        cleanup->Cleanup();
    }

    void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void OpenWorld() {
        Request(true);
        Run(4);
        ASSERT_TRUE(game().isIdleWorld());
    }

    std::unique_ptr<Feature> ui;
};

}  // namespace corvane::idle_test
