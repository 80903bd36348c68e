#include "LevelFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/input/PointerEventData.hpp"
#include "level/round/PauseButton.hpp"
#include "model/gamestate/GameStateContext.hpp"

namespace corvane::leveltest {
namespace {

class PauseButtonTest : public LevelTest {};

TEST_F(PauseButtonTest, AssetNameFollowsTheActiveGame) {
    PauseButton button;
    EXPECT_EQ(button.GetAssetName(C()), "Qor MainMenu");
    EXPECT_TRUE(button.IsWindowPooled());
    C().app->activeGameEntity()->isActiveGame(false);
    EXPECT_EQ(button.GetAssetName(C()), "MainMenu");
}

TEST_F(PauseButtonTest, ADisabledButtonIgnoresClicks) {
    auto* object = engine::GameObject::Create("pause");
    auto& button = object->AddComponent<PauseButton>();
    button.SetEnabled(false);
    engine::PointerEventData click;
    button.OnPointerClick(click);
    EXPECT_FALSE(C().gameState->isPause());
    engine::Object::Destroy(object);
}

}  // namespace
}  // namespace corvane::leveltest
