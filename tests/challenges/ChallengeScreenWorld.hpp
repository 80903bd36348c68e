/*
 * Lets challenge UI tests advance the game frame by frame and look at the resulting objects. SetUp
 * loads the texts, registers the prefab builders and makes the canvas under which UiObject places
 * new objects. A test then calls StartScreens to build the systems, and sets challenge states
 * after that, once the challenges exist. Frames and Run drive the systems through the frame host,
 * so a changed entity component usually shows in the views after one more frame.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ChallengeWorld.hpp"
#include "common/SystemsRunner.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/RectTransform.hpp"
#include "events/game/GameEventSystems.hpp"
#include "meta/lives/LifeStorePopupView.hpp"
#include "model/game/GameMatcher.hpp"
#include "puzzle/challenges/ChallengeFadeView.hpp"
#include "puzzle/challenges/ChallengeFeature.hpp"
#include "puzzle/challenges/ChallengeMovesAndTimeView.hpp"
#include "puzzle/challenges/ChallengeTimerView.hpp"
#include "puzzle/challenges/ChallengeUiView.hpp"
#include "tween/Tweens.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/views/AddViewFromAssetReferenceSystem.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane::challenge_test {

// The object of that name at or below `root`, active or not; null when there is none.
inline engine::GameObject* ChildNamed(const engine::GameObject& root, const std::string& name) {
    // The search stops at the first match in listing order, so a later object with the same name
    // cannot be reached through this helper.
    for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject().name() == name) return &t->gameObject();
    return nullptr;
}

// The challenge world with frames: the challenge feature with the view, event and cleanup systems run once per
// frame of 1/60 s, the shipped texts, a game canvas, and the fade overlay and the life store as assets.
class ChallengeScreenWorld : public ChallengeWorld {
protected:
    // The base runs first because the contexts and catalogs used below belong to it. A fatal
    // failure in here, such as the catalog assertion, makes GoogleTest skip the test body but
    // still run TearDown.
    void SetUp() override {
        ChallengeWorld::SetUp();
        engine::FrameHost::Instance().Bind();
        Contexts& contexts = Contexts::sharedInstance();
        std::ifstream file(std::string(CORVANE_SOURCE_DIR) + "/data/text/base.txt");
        std::stringstream text;
        // A file that cannot be opened raises no error here: nothing is copied, and Localization
        // receives an empty string.
        text << file.rdbuf();
        contexts.app->ReplaceLocalization(std::make_shared<Localization>(text.str()));

        const nlohmann::json catalog = {
            {"assets",
             {{{"address", "Challenge/ChallengeFadeScreen"}, {"name", "ChallengeFadeScreen"}, {"kind", "prefab"}},
              {{"address", "Lives/LifeStorePopupView"}, {"name", "LifeStorePopupView"}, {"kind", "prefab"}},
              {{"address", "MoveAndTime/ChallengeGameUiMovesAndTimeView"},
               {"name", "ChallengeGameUiMovesAndTimeView"},
               {"kind", "prefab"}},
              {{"address", "QorChallenge/QorChallengeGameUiTimeView"},
               {"name", "QorChallengeGameUiTimeView"},
               {"kind", "prefab"}},
              {{"address", "Challenge/ChallengeCompletePopup"}, {"name", "ChallengeCompletePopup"}, {"kind", "prefab"}},
              {{"address", "Challenge/ChallengeFailPopup"}, {"name", "ChallengeFailPopup"}, {"kind", "prefab"}}}}};
        ASSERT_TRUE(engine::Addressables::LoadCatalogFromJson(catalog, "."));
        // The builders are registered under the names in the catalog's "name" fields, while the
        // references read below use the "address" fields. Renaming an asset means changing both
        // places.
        engine::Addressables::RegisterUiPrefab(ChallengeFadeView::PrefabName, ChallengeFadeView::BuildPrefab);
        engine::Addressables::RegisterUiPrefab(LifeStorePopupView::PrefabName, LifeStorePopupView::BuildPrefab);
        engine::Addressables::RegisterUiPrefab("ChallengeGameUiMovesAndTimeView",
                                               ChallengeMovesAndTimeView::BuildPrefab);
        engine::Addressables::RegisterUiPrefab("QorChallengeGameUiTimeView", ChallengeTimerView::BuildPrefab);
        catalogs->Read(nlohmann::json{
            {"Challenge", {{"ChallengeFadeScreenRef", "Challenge/ChallengeFadeScreen"}}},
            {"Lives", {{"LifeStorePopupViewRef", "Lives/LifeStorePopupView"}}},
            {"MoveAndTime", {{"ChallengeGameUiMovesAndTimeViewRef", "MoveAndTime/ChallengeGameUiMovesAndTimeView"}}}});

        canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Game Canvas");
        GameEntity* canvas = contexts.game->CreateEntity();
        canvas->isGameCanvas(true);
        canvas->AddView(&canvasObject->AddComponent<StavoView>());
    }

    // Tweens and the frame host are reached through statics and outlive the fixture object, so
    // they are cleared before the base takes its world down.
    void TearDown() override {
        tween::Tweens::KillAll();
        engine::FrameHost::Instance().Reset();
        ChallengeWorld::TearDown();
    }

    // The challenge feature (or `feature`) over `count` Moves challenges, run by the frames.
    void StartScreens(int count, std::shared_ptr<ecs::ISystem> feature = nullptr) {
        Contexts& contexts = Contexts::sharedInstance();
        Game().ReplaceChallengeCount(count);
        systems = std::make_shared<TestSystems>();
        // The order matters within a frame: the feature changes entities, then requested views are
        // made, then events tell the listeners, and cleanup comes last. Events placed before the
        // feature would deliver its changes a frame late.
        systems->Add(feature ? std::move(feature) : std::make_shared<ChallengeFeature>(contexts));
        systems->Add(std::make_shared<AddViewFromAssetReferenceSystem>(contexts));
        systems->Add(std::make_shared<GameEventSystems>(contexts));
        systems->Add(std::make_shared<GameCleanupSystems>(contexts));
        systems->CommitChanges();
        systems->Initialize();
        // The lambda captures the fixture and reads `systems` anew on each step, so the frames
        // must stop before the fixture goes.
        engine::GameObject::Create("Systems")->AddComponent<test::SystemsRunner>().step = [this] {
            systems->Execute();
            systems->Cleanup();
        };
        Frames(1);
    }

    static void Frames(int frames) { engine::FrameHost::Instance().StepFrames(frames); }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 0.2 s gives 12 frames, 1 s gives 60.
    static void Run(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Sets the states of the Normal challenges from the start, one letter each: U Unavailable, A Available,
    // O Unlocked (open), F Failed, C Completed.
    static void States(const std::string& letters) {
        // Letter i goes to challenge index i, so "CCO" unlocks the third challenge and leaves
        // those after it as they were. There must be a challenge for each letter; an unknown
        // letter counts as Unavailable.
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const ChallengeState state = letters[i] == 'A'   ? ChallengeState::Available
                                         : letters[i] == 'O' ? ChallengeState::Unlocked
                                         : letters[i] == 'F' ? ChallengeState::Failed
                                         : letters[i] == 'C' ? ChallengeState::Completed
                                                             : ChallengeState::Unavailable;
            Challenge(static_cast<int>(i))->ReplaceChallengeState(state);
        }
    }

    // The button named `name` below an element.
    static UiButton& ButtonOf(ChallengeUiView& element, const char* name) {
        return *ChildNamed(element.gameObject(), name)->GetComponent<UiButton>();
    }
    // How often the level provider was asked to build challenge `number`.
    int StartsOf(int number) const {
        int starts = 0;
        // The whole text is compared, so asking for 1 does not count a call for 10.
        for (const std::string& call : provider.calls)
            if (call == "CreateChallenge " + std::to_string(number)) ++starts;
        return starts;
    }

    engine::GameObject& UiObject(const char* name) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name);
        object->transform().SetParent(&canvasObject->transform(), false);
        return *object;
    }

    // The view requests for an asset (entities that ask for it).
    static int Requests(const engine::AssetReference& asset) {
        int count = 0;
        // Matching is by address, so pass the catalog's own reference; an equal copy would count
        // 0.
        for (GameEntity* entity : Game().GetGroup(GameMatcher::AssetReference()).GetEntities())
            if (entity->assetReference().Value == &asset) ++count;
        return count;
    }

    engine::GameObject* canvasObject = nullptr;
};

}  // namespace corvane::challenge_test
