/*
 * Answers the end of a level with a speech bubble that grows, waits and shrinks away. Awake
 * gathers the bubbles, hides them by scaling them to zero and makes an entity that listens for won
 * and lost levels. Both events end in ShowBubble, which builds the whole animation as one sequence
 * and keeps it in _bubbleTween. The listener entity belongs to this view and goes when the view is
 * destroyed.
 */
#include "puzzle/skins/BubbleEnvironmentView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "services/random/RandomService.hpp"
#include "tween/Ease.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"

namespace Qor {

// A copy starts without listener or running bubble: it finds its own parts when it wakes.
BubbleEnvironmentView::BubbleEnvironmentView(const BubbleEnvironmentView& other)
    : EnvironmentView(other),
      HappySprites(other.HappySprites),
      SadSprites(other.SadSprites),
      _defaultScale(other._defaultScale) {}

// Transforms and renderers are pushed in pairs, so one index means the same bubble in both lists;
// a child without a renderer must still take its place, and what GetComponent returns for it is
// stored.
void BubbleEnvironmentView::Awake() {
    Bubbles.clear();
    BubbleTransforms.clear();
    if (engine::Transform* bubbles = transform().Find("Bubbles")) {
        for (int i = 0; i < bubbles->childCount(); ++i) {
            engine::Transform* bubble = bubbles->GetChild(i);
            BubbleTransforms.push_back(bubble);
            Bubbles.push_back(bubble->gameObject().GetComponent<engine::MeshRenderer>());
        }
    }
    corvane::GameEntity* listener = corvane::Contexts::sharedInstance().game->CreateEntity();
    listener->AddAnyLevelCompleteListener(this);
    listener->AddAnyLevelFailedListener(this);
    _listener = ecs::EntityHandle<corvane::GameEntity>(listener);
    // The resting scale has to be read before the next line sets the bubbles to zero. The first
    // bubble's scale stands for them all: a second bubble of another size would also grow to the
    // first one's size.
    if (!BubbleTransforms.empty()) _defaultScale = BubbleTransforms[0]->localScale();
    for (engine::Transform* bubble : BubbleTransforms) bubble->SetLocalScale(engine::Vector3::zero());
}

void BubbleEnvironmentView::OnDestroy() {
    if (Strict()) _bubbleTween.Kill();
    ReleaseListener();
}

void BubbleEnvironmentView::ReleaseListener() {
    // The field is emptied before the entity is destroyed, so a second call finds no listener. The
    // entity is destroyed only while the handle still refers to the same one and it is enabled.
    const ecs::EntityHandle<corvane::GameEntity> listener = _listener;
    _listener = {};
    if (listener.IsSameEntity() && listener.Raw()->isEnabled()) listener.Raw()->Destroy();
}

void BubbleEnvironmentView::OnAnyLevelComplete(corvane::GameEntity&) { ShowBubble(0, HappySprites); }

void BubbleEnvironmentView::OnAnyLevelFailed(corvane::GameEntity&) { ShowBubble(1, SadSprites); }

void BubbleEnvironmentView::ShowBubble(std::size_t index,
                                       const std::vector<std::shared_ptr<engine::Texture2D>>& textures) {
    engine::MeshRenderer* renderer = index < Bubbles.size() ? Bubbles[index] : nullptr;
    engine::Transform* bubble = index < BubbleTransforms.size() ? BubbleTransforms[index] : nullptr;
    // A strict view gives up when either part of the bubble is missing and stops the running
    // sequence first. Otherwise a missing part only drops the steps that need it, and an earlier
    // sequence is left to finish.
    if (Strict()) {
        if (renderer == nullptr || bubble == nullptr) return;
        _bubbleTween.Kill();
    }
    corvane::IRandomService* random = corvane::RandomService::Game.get();
    std::shared_ptr<engine::Texture2D> texture =
        textures.empty() || random == nullptr ? nullptr : random->Element(textures);
    // Without a random service the wait is 2 seconds, which makes the show 0.3 + 2 + 0.35 = 2.65
    // seconds long.
    const float wait = random != nullptr ? static_cast<float>(random->Int(2, 3)) : 2.0f;
    tween::Sequence sequence = tween::Tweens::NewSequence();
    // The picture is changed as the first step, while a resting bubble is still at scale zero.
    sequence.AppendCallback([renderer, texture] {
        if (renderer != nullptr) renderer->material().SetTexture("_MainTex", texture);
    });
    if (bubble != nullptr) {
        sequence.Append(tween::DOScale(*bubble, _defaultScale, 0.3f).SetEase(tween::Ease::OutBack));
        sequence.AppendInterval(wait);
        sequence.Append(tween::DOScale(*bubble, engine::Vector3::zero(), 0.35f).SetEase(tween::Ease::InBack));
    }
    _bubbleTween = sequence;
}

}  // namespace Qor
