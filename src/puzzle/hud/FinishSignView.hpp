#pragma once

#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "events/game/IAnyCurrentLevelListener.hpp"
#include "tween/Tween.hpp"
#include "ui/views/StavoView.hpp"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace Qor {

// One colour's result sign at the end of a round: the view of a QorFinishSign entity. When it starts it puts a
// copy of `Sign` above the colour's anchor cell, pops it up and counts its text from 0 % to the colour's share
// of the board while it grows; the player's sign feeds the star progress as it counts. The winner's sign then
// moves its text aside, plays the finish sound and pops its badge (the sign's third child). The sign goes when
// the next level starts. A pooled view keeps its sign hidden while it waits and shows it again for the next
// entity it is linked to, so the signs of later rounds are not built again.
class FinishSignView : public engine::Cloneable<FinishSignView, corvane::StavoView>,
                       public corvane::IAnyCurrentLevelListener {
public:
    FinishSignView() = default;
    FinishSignView(const FinishSignView& other);
    ~FinishSignView() override;

    void Link(corvane::Contexts& contexts, corvane::GameEntity& entity) override;
    void Unlink() override;
    void OnAnyCurrentLevel(corvane::GameEntity& entity, int32_t value) override;
    void Cleanup(bool isPooled) override;

    // The sign object made from `Sign`, while it exists.
    engine::GameObject* sign() const { return _go.get(); }

    // The sign's template: an object with a 3D text among its children and at least three children.
    engine::GameObject* Sign = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ResolveParts();
    void ReleaseListener();
    // Puts the linked entity's sign up and starts its count.
    void Show();
    // Stops the count and hides the sign (kept for a pooled view's next use) or destroys it.
    void PutAway(bool keep);
    float CameraDistance() const;
    // One step of the count: v from 0 to the sign's share.
    void ShowCount(float v, int player);
    void PlayFinishSound() const;

    engine::ObjectRef<engine::GameObject> _go;
    engine::ObjectRef<engine::TextMesh> _text;
    corvane::GameEntity* _gameEntity = nullptr;
    engine::Bounds _levelBounds;
    tween::Sequence _counting;
    tween::Sequence _winner;
    bool _started = false;
    // The sign's text position and badge scale as made, restored when a kept sign shows again.
    engine::Vector3 _textHome;
    engine::Vector3 _badgeHome;
    // The shown percentage, formatted in place at every step of the count.
    char _percentText[16] = {};
    std::optional<std::vector<int>> _signPath;
};

}  // namespace Qor
