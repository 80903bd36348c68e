/*
 * Brings each test to a running board before its body starts. SetUp waits for the menu, sets the
 * round's start flag and steps frames until the screens are closed and the selector button exists.
 * The helpers let tests query that state and pass time.
 */
#pragma once

#include "playthrough/GameFixture.hpp"

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameContext.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "ui/widgets/UiButtonBase.hpp"

namespace corvane::playthrough {

// The shipped game started from its first scene on a portrait screen, past the main menu, with the first
// board in play and no screen open.
class InGameFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
        StartGame();
        GameContext& game = *Contexts::sharedInstance().game;
        StepUntil([&] { return game.hasCurrentLevel() && engine::GameObject::Find("PlayButton") != nullptr; }, 600);
        Contexts::sharedInstance().gameState->isStartRound(true);
        StepUntil([&] { return !ScreenOpen() && Button("SelectorButton") != nullptr; }, 600);
        // StepUntil returns quietly at its frame limit, so a menu that never closed is caught
        // here.
        ASSERT_FALSE(ScreenOpen());
    }

    static bool ScreenOpen() {
        AppEntity* screens = Contexts::sharedInstance().app->GetEntityWithModalStack(ModalCategory::Screen);
        return screens != nullptr && screens->modalStack().Value && !screens->modalStack().Value->empty();
    }
    static UiButtonBase* Button(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object != nullptr ? object->GetComponent<UiButtonBase>() : nullptr;
    }
    // The condition never holds, so exactly `frames` frames run; 30 are one second.
    static void Steps(int frames) {
        StepUntil([] { return false; }, frames);
    }
};

}  // namespace corvane::playthrough
