/*
 * Builds the tutorial view's template in code and registers the builder under the name
 * "TutorialView".
 */
#include "puzzle/tutorial/TutorialPrefabs.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "puzzle/tutorial/TutorialView.hpp"

namespace Qor {

void TutorialPrefabs::BuildTutorialView(engine::GameObject& root) {
    // TutorialView::Awake finds the child by this exact name; otherwise its _hand stays null and
    // no hint plays.
    engine::GameObject* hand = engine::GameObject::Create("Hand");
    hand->transform().SetParent(&root.transform(), false);
    auto& renderer = hand->AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Resources::Load<engine::Sprite>("TutorialHandUp"));
    auto& view = root.AddComponent<TutorialView>();
    // These settings are what TutorialView's copy constructor carries over to a clone.
    view._fingerUp = engine::Resources::Load<engine::Sprite>("TutorialHandUp");
    view._fingerDown = engine::Resources::Load<engine::Sprite>("TutorialHandDown");
    view._durationPerSegment = 0.5f;
    view._delay = 1.0f;
}

void TutorialPrefabs::Register() { engine::Addressables::RegisterPrefab("TutorialView", BuildTutorialView); }

}  // namespace Qor
