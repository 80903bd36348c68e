#pragma once

#include <cstdint>
#include <vector>

#include "ecs/Group.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/world/MaterialPropertyBlock.hpp"
#include "events/game/IAnyLevelCompleteListener.hpp"
#include "events/game/IVandrelOccupationListener.hpp"
#include "tween/Tween.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace corvane {

// A flood-fill cell on its own: a tap paints it with the palette's colour and spends one of the player's moves
// (`QorPlayerMoves`); each colour change it learns of shows after its delay, dropped in for the tapped cell or
// flipped over the shared edge from the neighbour the wave came from. Colours are taken from the
// configuration's occupation colours shifted by the level number (wrapping around the list), and the won
// board flashes white from the bottom row up.
class CellView : public engine::Cloneable<CellView, StavoView>,
                 public engine::IPointerClickHandler,
                 public IVandrelOccupationListener,
                 public IAnyLevelCompleteListener {
public:
    CellView() = default;
    CellView(const CellView& other)
        : Cloneable(other), OccupationBlockPrefab(other.OccupationBlockPrefab), Parent(other.Parent) {}
    ~CellView() override;

    // The block to clone and the transform it sits under (moved and turned by the animations).
    WidgetRef<engine::Transform> OccupationBlockPrefab;
    WidgetRef<engine::Transform> Parent;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnVandrelOccupation(GameEntity& entity, int32_t value, GameEntity* source, bool triggerWave, float delay,
                             int32_t oldValue, int64_t timestamp, bool cancel) override;
    void OnAnyLevelComplete(GameEntity& entity) override;

    static int ColorST();

    int occupiedBy() const { return _occupiedBy; }
    engine::GameObject* occupationBlock() const { return _occupationBlock.get(); }
    engine::Color blockColor() const { return _mpb.GetColor(ColorST()); }
    const tween::Sequence& waveSequence() const { return _waveSequence; }

protected:
    void OnDestroy() override;

private:
    void InitPosition();
    void InstantiateBlock();
    void Recolor(int value, GameEntity* source);
    void SpawnFromClick();
    void SpawnFromSource(GameEntity& source, float timing);
    void SetCurrentColor();
    void SetColor(int color);
    void ApplyColor(engine::Color color);
    engine::Color RealColor() const;
    bool TwoColorsSpreading();
    void SpreadDone(uint64_t change);
    void RemoveListeners();

    engine::ObjectRef<engine::GameObject> _occupationBlock;
    int _occupiedBy = 0;
    engine::MaterialPropertyBlock _mpb;
    tween::Sequence _spawnSequence;
    tween::Sequence _waveSequence;
    tween::Tween _occupationTween;
    ecs::Group<GameEntity>* _spreadingGroup = nullptr;
    std::vector<GameEntity*> _spreadingBuffer;
    ecs::EntityHandle<GameEntity> _listened;
    // The number of the last colour change begun: only its own animation ends the cell's spreading.
    uint64_t _change = 0;
};

}  // namespace corvane
