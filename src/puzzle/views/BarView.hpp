#pragma once

#include "ecs/EntityHandle.hpp"
#include "engine/Behaviour.hpp"
#include "events/game/IQorAnyWonListener.hpp"
#include "tween/Tween.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Qor {

// The result bar: a filled bar, a crown and a percentage label. SetData eases the bar toward a share of
// the board; when the round is won by the bar's side the crown pops after the end sweep.
class BarView : public engine::Cloneable<BarView, engine::Behaviour>, public corvane::IQorAnyWonListener {
public:
    engine::Image* Bar = nullptr;
    engine::Image* Crown = nullptr;
    engine::Text* Label = nullptr;

    BarView() = default;
    // Copies find their bar, crown and label again when they start.
    BarView(const BarView& other) : Cloneable(other) {}
    ~BarView() override;

    // Moves the fill a part clamp(frame time x 5, 0, 1) of the way toward `value` and shows the fill as a
    // whole percentage ("{0}%").
    void SetData(float value, bool winner);
    void OnQorAnyWon(corvane::GameEntity& entity) override;

    bool winner() const { return _winner; }

    static constexpr const char* BarName = "Bar";
    static constexpr const char* CrownName = "Crown";
    static constexpr const char* LabelName = "Label";

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FindParts();

    ecs::EntityHandle<corvane::GameEntity> _listener;
    tween::Sequence _crownSequence;
    bool _winner = false;
};

}  // namespace Qor
