#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ecs/EntityHandle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/world/MaterialPropertyBlock.hpp"
#include "ecs/Group.hpp"
#include "events/game/IAnyLevelCompleteListener.hpp"
#include "events/game/IAnySkinSelectedListener.hpp"
#include "events/game/IQorAnyRoundFinishedListener.hpp"
#include "events/game/IQorOccupationListener.hpp"
#include "events/game/IVandrelOccupationListener.hpp"
#include "events/gamestate/IQorAnySpreadListener.hpp"
#include "tween/Tween.hpp"
#include "ui/views/StavoView.hpp"

namespace engine {
class GameObject;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace corvane {
class GameStateEntity;
class SkinData;
}  // namespace corvane

namespace Qor {
class PlaceableSkinData;
}

namespace Qor {

// The on-screen object of one board cell. A tap on an empty cell places a block of the player and spends a
// move; the view animates what happens to its cell: the drop of a placed block, the flip of a block claimed
// from a neighbour, the breathing of occupied blocks while the board spreads, the white sweep at the end of
// the round and the look of the selected block skin.
//
// On a challenge board the cell is a flood-fill cell instead: a tap paints it with the palette's colour and
// spends a challenge move, and each colour change it learns of is shown after its delay, dropped in for the
// tapped cell or flipped over from the neighbour the wave came from.
//
// The cell object carries a child "Rotator" that holds the block and an inactive child "Block", the block
// template. Copies find both again by name, so the prefab's own objects are never touched.
class CellView : public engine::Cloneable<CellView, corvane::StavoView>,
                 public engine::IPointerClickHandler,
                 public corvane::IQorOccupationListener,
                 public corvane::IAnySkinSelectedListener,
                 public corvane::IAnyLevelCompleteListener,
                 public corvane::IQorAnySpreadListener,
                 public corvane::IVandrelOccupationListener,
                 // Last, so that it sits right before the fields its handler reads (see below): the event
                 // fetches the line after the interface of each listener ahead of the calls.
                 public corvane::IQorAnyRoundFinishedListener {
public:
    static constexpr const char* RotatorName = "Rotator";
    static constexpr const char* BlockTemplateName = "Block";

    CellView() = default;
    // A copy starts without a block or animations and finds its own rotator and template.
    CellView(const CellView& other) : Cloneable(other) {}
    ~CellView() override;

    void Link(corvane::Contexts& contexts, corvane::GameEntity& entity) override;
    void Unlink() override;
    void OnDestroyed(corvane::GameEntity& entity) override;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnQorOccupation(corvane::GameEntity& entity, int32_t value, corvane::GameEntity* source) override;
    void OnQorAnyRoundFinished(corvane::GameEntity& entity) override;
    void OnAnySkinSelected(corvane::GameEntity& entity, const std::string& type, const std::string& id,
                           const std::string& method) override;
    void OnAnyLevelComplete(corvane::GameEntity& entity) override;
    void OnQorAnySpread(corvane::GameStateEntity& entity) override;
    void OnVandrelOccupation(corvane::GameEntity& entity, int32_t value, corvane::GameEntity* source, bool triggerWave,
                             float delay, int32_t oldValue, int64_t nextTrigger, bool cancel) override;

    // What the view shows, for the board's other views and for inspection.
    engine::Transform* rotator() const { return _rotator; }
    engine::GameObject* block() const { return _block.get(); }
    int occupant() const { return _occupant; }
    bool challenge() const { return _challenge; }
    const tween::Sequence& waveSequence() const { return _waveSequence; }
    const tween::Sequence& spawnSequence() const { return _spawnSequence; }
    // The end sweep (one tween for the cells of a row), or the flash of a completed challenge.
    const tween::Tween& scanSequence() const { return _scanSequence; }
    // The base colour now in the property block.
    engine::Color baseColor() const;

    // The block mesh used when neither the skin nor the configuration names one: a unit cube.
    static const std::shared_ptr<engine::Mesh>& FallbackMesh();
    // The configuration's DefaultMesh (not owned), or the fallback cube when it names none.
    static std::shared_ptr<engine::Mesh> DefaultMesh(corvane::Contexts& contexts);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindParts();
    void PrepareBlock();
    void TakeBlockParts(engine::GameObject& block);
    void EnsureBlock();
    void ApplySelectedSkin();
    void ApplySkin(const std::string& id);
    void SetBaseColor(engine::Color color);
    void Drop();
    void Flip(const corvane::GameEntity& source);
    void OnDropLanded();
    void Breathe();
    // One step of the end sweep, at `progress` (0 to 1) of its two blends.
    void Sweep(float progress);
    void KillSequences();
    void SetBlock(engine::GameObject* block);
    // The views linked to a board cell, each at its _linkedIndex, for asking ahead for the memory the end of
    // a round reads of them all.
    static std::vector<CellView*>& LinkedViews();
    void Unregister();
    // Asks for what the end of a round reads of every linked view; once a frame, from its first call.
    static void WarmRoundFinished();
    struct SweepRow;
    // The end sweep of row `y` begun in this frame, started by the row's first cell.
    static SweepRow& JoinSweepRow(int y);
    // Takes the cell out of the row sweep it is in, leaving the row's other cells sweeping.
    void LeaveSweepRow();
    void RemoveListeners();
    void DestroySpreadListener();
    void RequestImpact(int kind) const;

    // Challenge cells.
    void ChallengeTap(corvane::Contexts& contexts, corvane::GameEntity& entity);
    bool TwoColorsSpreading();
    void Recolor(int value, corvane::GameEntity* source);
    // The oldest dropping block has stayed its time: it is hidden and kept for a later recolour.
    void OldBlockGone();
    // A kept block made ready to show again, or null.
    engine::GameObject* TakeKeptBlock();
    void DestroyDroppingBlocks();
    void SpawnFromClick();
    void SpawnFromSource(const corvane::GameEntity& source);
    // Ends the spreading of the cell, unless a later change has begun since `change` did.
    void SpreadDone(uint64_t change);
    void SetCurrentColor();
    void SetColor(int color);

    // First the fields the end of a round reads of every cell, together and next to the interface it is
    // called through: the board's cells are called one after another, each of them cold.
    bool _challenge = false;
    // The end sweep has reached white and turned back.
    bool _scanTurned = false;
    bool _baseColorSet = false;
    engine::Vector2Int _cell;
    // The linked entity as the view holds it (LinkedEntity reads the same), kept here for the reads above.
    ecs::EntityHandle<corvane::GameEntity> _linked;
    // The block shown (null while the cell is empty), and where its liveness is kept (for asking for that
    // memory ahead; never read through this).
    engine::ObjectRef<engine::GameObject> _block;
    const void* _blockLife = nullptr;
    // The row sweep the cell takes part in (its tween is in _scanSequence too), or null.
    SweepRow* _sweepRow = nullptr;
    tween::Sequence _spawnSequence;
    tween::Tween _scanSequence;
    // The base colour last put into the property block (read back without a look into the block).
    engine::Color _baseColor;
    // The colour the end-of-level flash starts from and returns to (kept here so the flash's updates capture
    // only the view).
    engine::Color _scanColor;

    engine::Transform* _rotator = nullptr;
    engine::GameObject* _blockTemplate = nullptr;
    // The block made ahead for the one shown.
    engine::ObjectRef<engine::GameObject> _spareBlock;
    engine::MeshRenderer* _blockRenderer = nullptr;
    engine::MeshFilter* _blockFilter = nullptr;
    // The skin data last applied (held, so that it is the same object while held) and its block skin data.
    std::shared_ptr<corvane::SkinData> _skinSource;
    const PlaceableSkinData* _placeableSkin = nullptr;
    engine::MaterialPropertyBlock _propertyBlock;
    bool _propertyBlockMade = false;

    tween::Sequence _waveSequence;

    ecs::EntityHandle<corvane::GameStateEntity> _spreadListener;
    // The entity the listeners were registered on, so they can be taken off if the object goes first.
    ecs::EntityHandle<corvane::GameEntity> _listenedEntity;
    int _occupant = 0;

    // The pending recolour of a challenge cell, the spreading cells of the board, and the number of the last
    // colour change begun (so a finished older animation does not end a newer change's spreading).
    tween::Tween _occupationTween;
    ecs::Group<corvane::GameEntity>* _spreadingGroup = nullptr;
    std::vector<corvane::GameEntity*> _spreadingBuffer;
    uint64_t _change = 0;
    // Old blocks of recolours, oldest first, still showing at the scene root; and hidden blocks under the
    // rotator that a recolour shows again instead of copying the template.
    std::vector<engine::ObjectRef<engine::GameObject>> _droppingBlocks;
    std::vector<engine::ObjectRef<engine::GameObject>> _keptBlocks;
    // The view's place in LinkedViews, or -1.
    std::ptrdiff_t _linkedIndex = -1;
};

}  // namespace Qor
