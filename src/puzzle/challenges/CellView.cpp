/*
 * Shows one board cell and turns a click on it into a move. A click writes the new colour to the
 * entity's occupation component; the listener call for that component raises the spreading flag
 * and schedules Recolor, which swaps the block and starts a drop or a flip. The end of that
 * animation lowers the flag again through SpreadDone. While cells of two different colours carry
 * the flag, clicks are ignored. Delayed callbacks reach the view through an ObjectRef and do
 * nothing once it is gone.
 */
#include "puzzle/challenges/CellView.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/Shader.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/types/ImpactFeedback.hpp"
#include "services/config/IQorConfig.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "ui/audio/GameAudioContextExtenstion.hpp"

namespace corvane {

int CellView::ColorST() {
    static const int id = engine::Shader::PropertyToID("_BaseColor");
    return id;
}

CellView::~CellView() {
    _occupationTween.Kill(false);
    _spawnSequence.Kill(false);
    _waveSequence.Kill(false);
}

// The old registration is dropped first, so a view that is linked again is neither left on its
// former entity nor registered twice. The entity is remembered as a handle because RemoveListeners
// may run after the entity has gone.
void CellView::Link(Contexts& contexts, GameEntity& entity) {
    StavoView::Link(contexts, entity);
    RemoveListeners();
    entity.AddVandrelOccupationListener(static_cast<IVandrelOccupationListener*>(this));
    entity.AddAnyLevelCompleteListener(static_cast<IAnyLevelCompleteListener*>(this));
    _listened = ecs::EntityHandle<GameEntity>(&entity);
    InitPosition();
    _spreadingGroup = &contexts.game->GetGroup(GameMatcher::VandrelSpreading());
}

// The handle is emptied before the listeners are removed, so a second call, such as OnDestroy
// following OnDestroyed, has no entity left to work on. The has-checks cover an entity that has
// already lost its listener components.
void CellView::RemoveListeners() {
    GameEntity* entity = _listened.Get();
    _listened = {};
    if (entity == nullptr) return;
    if (entity->hasVandrelOccupationListener())
        entity->RemoveVandrelOccupationListener(static_cast<IVandrelOccupationListener*>(this), true);
    if (entity->hasAnyLevelCompleteListener())
        entity->RemoveAnyLevelCompleteListener(static_cast<IAnyLevelCompleteListener*>(this), true);
}

void CellView::OnDestroyed(GameEntity& entity) {
    RemoveListeners();
    StavoView::OnDestroyed(entity);
    _occupationTween.Kill(false);
}

void CellView::OnDestroy() {
    RemoveListeners();
    _occupationTween.Kill(false);
    StavoView::OnDestroy();
}

// One cell is one world unit, at depth 0. SpawnFromSource relies on this when it puts its hinge
// half a unit away and the block at the neighbour's coordinates.
void CellView::InitPosition() {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr || !entity->hasQorGridCell()) return;
    const engine::Vector2Int cell = entity->qorGridCell().Value;
    transform().SetPosition({static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f});
}

// Compares each spreading cell with the first one that has an occupation: colours 2, 2, 3 give
// true at the third cell, while 2, 2 or an empty group give false. Cells without an occupation are
// passed over.
bool CellView::TwoColorsSpreading() {
    if (_spreadingGroup == nullptr) return false;
    const GameEntity* first = nullptr;
    for (GameEntity* cell : _spreadingGroup->GetEntities(_spreadingBuffer)) {
        if (!cell->hasVandrelOccupation()) continue;
        if (first == nullptr)
            first = cell;
        else if (cell->vandrelOccupation().Value != first->vandrelOccupation().Value)
            return true;
    }
    return false;
}

void CellView::OnPointerClick(engine::PointerEventData&) {
    Contexts* contexts = this->contexts();
    GameEntity* entity = LinkedEntity();
    if (contexts == nullptr || entity == nullptr) return;
    GameContext& game = *contexts->game;
    if (TwoColorsSpreading() || !game.hasColorSelected()) return;
    const int color = game.colorSelected().Value;
    // Tapping a cell with the colour it already has costs no move, and with no moves left the tap
    // does nothing.
    if (color == _occupiedBy || !game.hasQorPlayerMoves() || game.qorPlayerMoves().Value <= 0) return;
    game.ReplaceQorPlayerMoves(game.qorPlayerMoves().Value - 1);
    // The null source makes Recolor choose the drop instead of the flip, the delay is 0, and the
    // final true cancels a colour change still pending on this cell. The old colour is read from
    // _occupiedBy here, before OnVandrelOccupation overwrites it.
    entity->ReplaceVandrelOccupation(color, nullptr, true, 0.0f, _occupiedBy, 0, true);
    if (contexts->config->hasQorConfig() && contexts->config->qor() != nullptr)
        if (engine::AudioClip* clip = contexts->config->qor()->SelectSound())
            GameAudioContextExtenstion::CreateGameAudio(*contexts->audio, clip)->AddVolume(0.3f);
}

void CellView::OnVandrelOccupation(GameEntity& entity, int32_t value, GameEntity* source, bool, float delay, int32_t,
                                   int64_t, bool cancel) {
    // The new colour counts from this moment, although the block shows it only after the delay; a
    // click in between is compared with the coming colour.
    _occupiedBy = value;
    // Numbers this change. Must come before the sequences are killed below: should ending the old
    // one run its callback, that callback carries the earlier number and SpreadDone ignores it.
    ++_change;
    entity.isVandrelSpreading(true);
    if (cancel) {
        _occupationTween.Kill(false);
        _spawnSequence.Kill(true);
    }
    // The source entity and this view may both be gone when the delay is over, so the callback
    // keeps a handle and an ObjectRef instead of raw pointers.
    ecs::EntityHandle<GameEntity> from(source);
    engine::ObjectRef<CellView> self(this);
    _occupationTween = tween::Tweens::DelayedCall(
        delay,
        [self, value, from] {
            if (CellView* view = self.get()) view->Recolor(value, from.Get());
        },
        true);
}

// Without a prefab or a parent no block is made and _occupationBlock keeps its value, which
// Recolor has set to null; SetColor then returns at once.
void CellView::InstantiateBlock() {
    engine::Transform* prefab = OccupationBlockPrefab.Get(gameObject());
    engine::Transform* parent = Parent.Get(gameObject());
    if (prefab == nullptr || parent == nullptr) return;
    engine::GameObject* block = engine::GameObject::Instantiate(prefab->gameObject(), parent);
    block->SetActive(true);
    block->transform().SetLocalPosition(engine::Vector3::zero());
    _occupationBlock = block;
}

void CellView::Recolor(int value, GameEntity* source) {
    // The old block leaves the parent before the spawn animation moves or turns that parent, or it
    // would be carried along. It stays for 0.35 s as the ground under the new block: longer than
    // the 0.3 s drop, and until just before the 0.375 s flip ends.
    if (engine::GameObject* old = _occupationBlock.get()) {
        old->transform().SetLocalScale({0.99f, 0.99f, 0.59f});
        old->transform().SetParent(nullptr, true);
        engine::ObjectRef<engine::GameObject> going(old);
        tween::Tweens::DelayedCall(
            0.35f,
            [going] {
                if (engine::GameObject* object = going.get()) engine::Object::Destroy(object);
            },
            true);
        _occupationBlock = nullptr;
    }
    InstantiateBlock();
    // Needs the new block in place, since SetColor does nothing without one.
    SetColor(value);
    // A source that has no grid cell gives no direction to flip from, so the block is dropped in
    // as for a click.
    if (source != nullptr && source->hasQorGridCell())
        SpawnFromSource(*source, 0.0f);
    else
        SpawnFromClick();
}

void CellView::SpawnFromClick() {
    engine::Transform* parent = Parent.Get(gameObject());
    if (parent == nullptr) return;
    // The running sequence animates the same parent, so it is ended before the start position is
    // set; otherwise it could move the parent away again.
    _spawnSequence.Kill(true);
    // Copied now, so that the end of this drop can be told from that of a later change.
    const uint64_t change = _change;
    parent->SetLocalPosition({0.0f, 0.0f, -5.0f});
    engine::ObjectRef<CellView> self(this);
    _spawnSequence = tween::Tweens::NewSequence();
    _spawnSequence.Append(tween::DOLocalMove(*parent, engine::Vector3::zero(), 0.3f).SetEase(tween::Ease::InQuad));
    _spawnSequence.AppendCallback([self, change] {
        CellView* view = self.get();
        if (view == nullptr) return;
        if (Contexts* contexts = view->contexts())
            contexts->app->CreateEntity()->AddTapticImpactFeedback(ImpactFeedback::Medium);
        view->SpreadDone(change);
    });
}

// Flips the block over the edge shared with the source. The parent serves as the hinge: it is put
// halfway towards the source and turned by half a turn with the block hanging on it. With the
// source at (2,3) and this cell at (3,3), dx is -1 and dy 0, so the hinge sits at x -0.5, the
// block starts over x 2, and a turn of -180 degrees about y lays it on x 3.
void CellView::SpawnFromSource(GameEntity& source, float) {
    engine::Transform* parent = Parent.Get(gameObject());
    GameEntity* own = LinkedEntity();
    if (parent == nullptr || own == nullptr || !own->hasQorGridCell()) return;
    const engine::Vector2Int from = source.qorGridCell().Value;
    const engine::Vector2Int at = own->qorGridCell().Value;
    const float dx = static_cast<float>(from.x - at.x);
    const float dy = static_cast<float>(from.y - at.y);
    parent->SetLocalRotation(engine::Quaternion::identity());
    parent->SetLocalPosition({0.5f * dx, 0.5f * dy, 0.0f});
    // This is a world position, so it has to be set after the parent has been placed; moving the
    // parent later would shift the block with it.
    if (engine::GameObject* block = _occupationBlock.get())
        block->transform().SetPosition({static_cast<float>(from.x), static_cast<float>(from.y), 0.0f});
    _spawnSequence.Kill(true);
    const uint64_t change = _change;
    engine::ObjectRef<CellView> self(this);
    _spawnSequence = tween::Tweens::NewSequence();
    _spawnSequence.Append(
        tween::DOLocalRotate(*parent, {-180.0f * dy, 180.0f * dx, 0.0f}, 0.375f, tween::RotateMode::FastBeyond360)
            .SetEase(tween::Ease::Linear));
    _spawnSequence.AppendCallback([self, change] {
        if (CellView* view = self.get()) view->SpreadDone(change);
    });
}

// Lowers the spreading flag for the latest change alone: when change 5 has begun, the late end of
// change 4 is ignored and the cell still counts as spreading. An entity that is gone or disabled
// is left untouched.
void CellView::SpreadDone(uint64_t change) {
    if (change != _change) return;
    GameEntity* entity = LinkedEntity();
    if (entity != nullptr && entity->isEnabled() && entity->isVandrelSpreading()) entity->isVandrelSpreading(false);
}

engine::Color CellView::RealColor() const {
    Contexts* contexts = this->contexts();
    if (contexts == nullptr || !contexts->config->hasQorConfig() || contexts->config->qor() == nullptr)
        return engine::Color::white();
    const auto& colors = contexts->config->qor()->OccupationColors();
    if (colors.empty()) return engine::Color::white();
    const int level = contexts->game->hasCurrentLevel() ? contexts->game->currentLevel().Value : 0;
    const int n = static_cast<int>(colors.size());
    // The remainder is taken twice because it is negative for a negative sum in C++. With 5
    // colours, a sum of 7 gives index 2, and a sum of -1 gives -1, then 4, then 4, where the plain
    // remainder would index far outside the list.
    return colors[static_cast<std::size_t>((((_occupiedBy + level) % n) + n) % n)];
}

void CellView::SetCurrentColor() { SetColor(_occupiedBy); }

// RealColor works from _occupiedBy, so the asked colour is put there for the one call and the
// former value restored. The cell's own state is the same before and after.
void CellView::SetColor(int color) {
    if (!_occupationBlock) return;
    const int shown = _occupiedBy;
    _occupiedBy = color;
    const engine::Color real = RealColor();
    _occupiedBy = shown;
    ApplyColor(real);
}

void CellView::ApplyColor(engine::Color color) {
    // The colour is kept in the property block even when there is no block object to show it;
    // blockColor() reads it from there.
    _mpb.SetColor(ColorST(), color);
    if (engine::GameObject* block = _occupationBlock.get())
        if (auto* renderer = block->GetComponent<engine::MeshRenderer>()) renderer->SetPropertyBlock(_mpb);
}

// Plays the flash of a won board: 0.2 s of growing in depth while turning white, then 0.2 s back.
void CellView::OnAnyLevelComplete(GameEntity&) {
    _waveSequence.Kill(true);
    GameEntity* entity = LinkedEntity();
    const float row =
        entity != nullptr && entity->hasQorGridCell() ? static_cast<float>(entity->qorGridCell().Value.y) : 0.0f;
    // Taken now and not in the callbacks, so a level number that changes during the delay does not
    // shift the colour the cell returns to.
    const engine::Color real = RealColor();
    engine::ObjectRef<CellView> self(this);
    const auto tint = [self](engine::Color from, engine::Color to) {
        return [self, from, to](float t) {
            CellView* view = self.get();
            if (view == nullptr) return;
            // Keeps the blend between the two colours even if the tween hands over a value
            // slightly outside 0 to 1.
            const float k = std::clamp(t, 0.0f, 1.0f);
            view->ApplyColor(engine::Color(from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                                           from.b + (to.b - from.b) * k, from.a + (to.a - from.a) * k));
        };
    };
    _waveSequence = tween::Tweens::NewSequence();
    _waveSequence.Append(tween::DOScaleZ(transform(), 3.0f, 0.2f).SetEase(tween::Ease::OutQuad));
    // Join runs the tint alongside the scaling appended just before it. The blend stops at 0.8, so
    // the cell becomes four fifths white and not fully white.
    _waveSequence.Join(tween::Tweens::Virtual(0.0f, 0.8f, 0.2f, tint(real, engine::Color::white())));
    _waveSequence.Append(tween::DOScaleZ(transform(), 1.0f, 0.2f).SetEase(tween::Ease::InQuad));
    // Starts at 0.2 of the way back from white, which is the same mixture of four fifths white
    // that the first half ended on, so the colour does not jump between the halves.
    _waveSequence.Join(tween::Tweens::Virtual(0.2f, 1.0f, 0.2f, tint(engine::Color::white(), real)));
    // Higher rows start later, which makes the wave: row 0 begins after 1.5 s, row 10 after 2 s. A
    // cell without a grid position counts as row 0.
    _waveSequence.SetDelay(row / 20.0f + 1.5f);
}

}  // namespace corvane
