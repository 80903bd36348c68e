#pragma once

#include <memory>
#include <vector>

#include "ecs/EntityHandle.hpp"
#include "events/game/IAnyLevelCompleteListener.hpp"
#include "events/game/IAnyLevelFailedListener.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/skins/EnvironmentView.hpp"
#include "tween/Tween.hpp"

namespace engine {
class MeshRenderer;
class Texture2D;
class Transform;
}  // namespace engine

namespace Qor {

// Scenery with two speech bubbles: a won level pops the first with a happy picture, a lost one the second
// with a sad picture; each shrinks away two seconds later. The bubbles are the children of "Bubbles" (each
// carrying its renderer). The farm and polar views differ in how a new bubble treats one still showing.
class BubbleEnvironmentView : public EnvironmentView,
                              public corvane::IAnyLevelCompleteListener,
                              public corvane::IAnyLevelFailedListener {
public:
    BubbleEnvironmentView() = default;
    BubbleEnvironmentView(const BubbleEnvironmentView& other);

    void Awake() override;
    void OnDestroy() override;
    void AnimateEnvironment() override {}
    void DestroyEnvironment() override { _bubbleTween.Kill(); }

    void OnAnyLevelComplete(corvane::GameEntity& entity) override;
    void OnAnyLevelFailed(corvane::GameEntity& entity) override;

    std::vector<engine::MeshRenderer*> Bubbles;
    std::vector<engine::Transform*> BubbleTransforms;
    std::vector<std::shared_ptr<engine::Texture2D>> HappySprites;
    std::vector<std::shared_ptr<engine::Texture2D>> SadSprites;

    const tween::Sequence& bubbleTween() const { return _bubbleTween; }

protected:
    // The farm view: a missing bubble shows nothing and a new bubble stops the one showing.
    virtual bool Strict() const = 0;

private:
    void ShowBubble(std::size_t index, const std::vector<std::shared_ptr<engine::Texture2D>>& textures);
    void ReleaseListener();

    tween::Sequence _bubbleTween;
    ecs::EntityHandle<corvane::GameEntity> _listener;
    engine::Vector3 _defaultScale = engine::Vector3::one();
};

}  // namespace Qor
