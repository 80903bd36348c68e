#include "puzzle/views/CellView.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/MeshFilter.hpp"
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
#include "model/gamestate/GameStateContext.hpp"
#include "model/gamestate/GameStateEntity.hpp"
#include "model/types/ImpactFeedback.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/skins/PlaceableSkinData.hpp"
#include "puzzle/systems/FliptimeService.hpp"
#include "services/config/IQorConfig.hpp"
#include "services/random/RandomService.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "ui/audio/GameAudioContextExtenstion.hpp"

namespace Qor {

namespace {

const std::string& PlaceableSkinType() {
    static const std::string type = "Placeable";
    return type;
}
const char* const ChallengeLevelType = "Challenge";

int BaseColorId() {
    static const int id = engine::Shader::PropertyToID("_BaseColor");
    return id;
}

// The properties a skin sets on a block: its colour and its texture.
constexpr std::size_t BlockPropertyCount = 2;

int BaseMapId() {
    static const int id = engine::Shader::PropertyToID("_BaseMap");
    return id;
}

// A recoloured challenge cell's old block stays this long (unscaled) before it goes.
constexpr float RecolorDropTime = 0.35f;

// The end sweep: each row waits this much longer than the one below it, then blends to white and back, each
// blend taking SweepBlend.
constexpr float SweepDelayPerRow = 0.1f;
constexpr float SweepBlend = 0.2f;

// c + (1 - c) * v per channel (alpha too), clamped: the colour on its way to white.
engine::Color TowardWhite(engine::Color c, float v) {
    return {engine::Mathf::Clamp01(c.r + (1 - c.r) * v), engine::Mathf::Clamp01(c.g + (1 - c.g) * v),
            engine::Mathf::Clamp01(c.b + (1 - c.b) * v), engine::Mathf::Clamp01(c.a + (1 - c.a) * v)};
}

// 1 + (c - 1) * v per channel, clamped: from white back to the colour.
engine::Color FromWhite(engine::Color c, float v) {
    return {engine::Mathf::Clamp01(1 + (c.r - 1) * v), engine::Mathf::Clamp01(1 + (c.g - 1) * v),
            engine::Mathf::Clamp01(1 + (c.b - 1) * v), engine::Mathf::Clamp01(1 + (c.a - 1) * v)};
}

}  // namespace

CellView::~CellView() {
    KillSequences();
    Unregister();
}

std::vector<CellView*>& CellView::LinkedViews() {
    // Views may outlive static destruction at exit: the list is never destroyed.
    static auto& views = *new std::vector<CellView*>();
    return views;
}

void CellView::Unregister() {
    if (_linkedIndex < 0) return;
    std::vector<CellView*>& views = LinkedViews();
    const auto index = static_cast<std::size_t>(_linkedIndex);
    views[index] = views.back();
    views[index]->_linkedIndex = _linkedIndex;
    views.pop_back();
    _linkedIndex = -1;
}

void CellView::WarmRoundFinished() {
    static int warmed = -1;
    const int frame = engine::Time::frameCount();
    if (frame == warmed) return;
    warmed = frame;
    // The board's cells are called one after another and each is cold: what their calls read lies a miss
    // beyond the view, so it is asked for all at once here and arrives while the first calls run.
    for (const CellView* view : LinkedViews()) {
        if (view->_blockLife != nullptr) __builtin_prefetch(view->_blockLife);
        view->_spawnSequence.Prefetch();
        view->_scanSequence.Prefetch();
    }
}

void CellView::SetBlock(engine::GameObject* block) {
    _block = block;
    _blockLife = block != nullptr ? block->life().get() : nullptr;
}

const std::shared_ptr<engine::Mesh>& CellView::FallbackMesh() {
    static const std::shared_ptr<engine::Mesh> cube = corvane::ScriptableQorConfig::MakeCube("Cube");
    return cube;
}

std::shared_ptr<engine::Mesh> CellView::DefaultMesh(corvane::Contexts& contexts) {
    engine::Mesh* configured = contexts.config->qor()->DefaultMesh();
    // The configuration owns its mesh for the whole run: the filter only points at it.
    if (configured != nullptr) return std::shared_ptr<engine::Mesh>(std::shared_ptr<engine::Mesh>(), configured);
    return FallbackMesh();
}

void CellView::Awake() {
    FindParts();
    if (!_propertyBlockMade) {
        engine::Console::Log("CellView created: " + gameObject().name());
        _propertyBlockMade = true;
    }
}

void CellView::FindParts() {
    if (_rotator == nullptr) _rotator = transform().Find(RotatorName);
    if (_blockTemplate == nullptr)
        if (engine::Transform* found = transform().Find(BlockTemplateName)) _blockTemplate = &found->gameObject();
}

void CellView::Link(corvane::Contexts& contexts, corvane::GameEntity& entity) {
    const ecs::EntityHandle<corvane::GameEntity> linked(&entity);  // what the view's link is set to
    StavoView::Link(contexts, entity);
    _linked = linked;
    FindParts();
    // A pooled or relinked view leaves its earlier entity first.
    RemoveListeners();
    DestroySpreadListener();

    entity.AddQorOccupationListener(this);
    entity.AddQorAnyRoundFinishedListener(this);
    entity.AddAnySkinSelectedListener(this);
    entity.AddAnyLevelCompleteListener(this);
    entity.AddVandrelOccupationListener(this);
    _listenedEntity = ecs::EntityHandle<corvane::GameEntity>(&entity);
    if (_linkedIndex < 0) {
        _linkedIndex = static_cast<std::ptrdiff_t>(LinkedViews().size());
        LinkedViews().push_back(this);
    }

    corvane::GameStateEntity* listener = contexts.gameState->CreateEntity();
    listener->AddQorAnySpreadListener(this);
    _spreadListener = ecs::EntityHandle<corvane::GameStateEntity>(listener);

    PrepareBlock();
    ApplySelectedSkin();
    if (entity.hasQorGridCell()) _cell = entity.qorGridCell().Value;
    if (!entity.isDestroyed())
        transform().SetPosition({static_cast<float>(_cell.x), static_cast<float>(_cell.y), 0.0f});
    _challenge = contexts.game->hasLevelType() && contexts.game->levelType().Value == ChallengeLevelType;
    _spreadingGroup = &contexts.game->GetGroup(corvane::GameMatcher::VandrelSpreading());
    // A challenge cell's view may be made after its colour was set: it drops in with that colour.
    if (_challenge && entity.hasVandrelOccupation() && !entity.isDestroyed())
        OnVandrelOccupation(entity, entity.vandrelOccupation().Value, nullptr, false, 0.0f, -1, 0, false);
}

void CellView::Unlink() {
    _linked = ecs::EntityHandle<corvane::GameEntity>();
    StavoView::Unlink();
}

void CellView::OnDestroyed(corvane::GameEntity& entity) {
    KillSequences();
    RemoveListeners();
    StavoView::OnDestroyed(entity);
    DestroySpreadListener();
}

void CellView::OnDestroy() {
    KillSequences();
    DestroyDroppingBlocks();
    RemoveListeners();
    DestroySpreadListener();
    StavoView::OnDestroy();
}

void CellView::KillSequences() {
    _occupationTween.Kill(false);
    LeaveSweepRow();
    _scanSequence.Kill(false);
    _spawnSequence.Kill(false);
    _waveSequence.Kill(false);
}

void CellView::RemoveListeners() {
    corvane::GameEntity* entity = _listenedEntity.Get();
    _listenedEntity = ecs::EntityHandle<corvane::GameEntity>();
    if (entity == nullptr || !entity->isEnabled()) return;
    if (entity->hasQorOccupationListener()) entity->RemoveQorOccupationListener(this, true);
    if (entity->hasQorAnyRoundFinishedListener()) entity->RemoveQorAnyRoundFinishedListener(this, true);
    if (entity->hasAnySkinSelectedListener()) entity->RemoveAnySkinSelectedListener(this, true);
    if (entity->hasAnyLevelCompleteListener()) entity->RemoveAnyLevelCompleteListener(this, true);
    if (entity->hasVandrelOccupationListener()) entity->RemoveVandrelOccupationListener(this, true);
}

void CellView::DestroySpreadListener() {
    corvane::GameStateEntity* listener = _spreadListener.Get();
    _spreadListener = ecs::EntityHandle<corvane::GameStateEntity>();
    if (listener != nullptr && listener->isEnabled()) listener->Destroy();
}

// ---- taps -----------------------------------------------------------------------------------------------

void CellView::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    engine::Console::Log("Click");
    corvane::GameEntity* entity = LinkedEntity();
    corvane::Contexts* contexts = this->contexts();
    if (entity == nullptr || contexts == nullptr) return;
    // Challenge levels take their taps through the flood-fill mechanic, not through the normal placing.
    if (_challenge) {
        ChallengeTap(*contexts, *entity);
        return;
    }
    corvane::GameContext& game = *contexts->game;
    if (entity->hasQorOccupation() || !game.hasQorPlayerMoves() || game.qorPlayerMoves().Value <= 0) return;

    entity->ReplaceQorOccupation(0, nullptr);
    if (engine::AudioClip* clip = contexts->config->qor()->SelectSound()) {
        corvane::AudioEntity* sound = corvane::GameAudioContextExtenstion::CreateGameAudio(*contexts->audio, clip);
        sound->AddVolume(0.3f);
    }
    game.ReplaceQorPlayerMoves(game.qorPlayerMoves().Value - 1);
}

// ---- occupation -----------------------------------------------------------------------------------------

void CellView::OnQorOccupation(corvane::GameEntity& /*entity*/, int32_t value, corvane::GameEntity* source) {
    _occupant = value;
    if (_rotator == nullptr) return;
    _rotator->SetLocalPosition(engine::Vector3::zero());
    EnsureBlock();
    ApplySelectedSkin();
    _spawnSequence.Kill(false);
    if (source != nullptr && source->hasQorGridCell())
        Flip(*source);
    else
        Drop();
}

void CellView::PrepareBlock() {
    if (_spareBlock || _blockTemplate == nullptr || _rotator == nullptr) return;
    // Made hidden while the board is built, so a spreading step only has to show it.
    engine::GameObject* spare = engine::GameObject::Instantiate(*_blockTemplate, _rotator);
    spare->SetActive(false);
    spare->transform().SetLocalPosition(engine::Vector3::zero());
    TakeBlockParts(*spare);
    _spareBlock = spare;
}

void CellView::TakeBlockParts(engine::GameObject& block) {
    _blockRenderer = block.GetComponent<engine::MeshRenderer>();
    _blockFilter = block.GetComponent<engine::MeshFilter>();
    // A skin change colours and textures the block while a spreading step runs: both copies of the block's
    // properties get their room now, so that no frame of play allocates for them.
    _propertyBlock.Reserve(BlockPropertyCount);
    if (_blockRenderer != nullptr) _blockRenderer->ReservePropertyBlock(BlockPropertyCount);
}

void CellView::EnsureBlock() {
    if (!_block) {
        PrepareBlock();
        SetBlock(_spareBlock.get());
        if (!_block) return;
        _block->SetActive(true);
    }
    // The block of this cell is shown at the rotator's origin (again, when it was shown before).
    _block->transform().SetLocalPosition(engine::Vector3::zero());
    _block->transform().SetLocalRotation(engine::Quaternion::identity());
}

void CellView::Drop() {
    _rotator->SetLocalPosition({0.0f, 0.0f, -5.0f});
    _spawnSequence = tween::Tweens::NewSequence();
    _spawnSequence.Append(tween::DOLocalMove(*_rotator, engine::Vector3::zero(), 0.3f).SetEase(tween::Ease::InQuad));
    _spawnSequence.AppendCallback([this] {
        // The drop is over: its handle is let go, so later checks on it read nothing of the ended tween.
        _spawnSequence = tween::Sequence();
        OnDropLanded();
    });
}

void CellView::OnDropLanded() {
    corvane::Contexts* contexts = this->contexts();
    if (contexts == nullptr) return;
    RequestImpact(static_cast<int>(corvane::ImpactFeedback::Medium));
    corvane::GameContext& game = *contexts->game;
    // The block that spent the last move has landed: the spreading phase begins.
    if (!_challenge && (!game.hasQorPlayerMoves() || game.qorPlayerMoves().Value <= 0))
        contexts->gameState->isQorSpread(true);
    if (contexts->gameState->isQorSpread()) Breathe();
}

void CellView::Flip(const corvane::GameEntity& source) {
    const engine::Vector2Int from = source.qorGridCell().Value;
    const float dx = static_cast<float>(from.x - _cell.x);
    const float dy = static_cast<float>(from.y - _cell.y);
    // The rotator sits on the edge shared with the source and the block on the source cell: turning the
    // rotator half around rolls the block over that edge onto this cell.
    _rotator->SetLocalPosition({dx / 2.0f, dy / 2.0f, 0.0f});
    if (_block) _block->transform().SetPosition({static_cast<float>(from.x), static_cast<float>(from.y), 0.0f});
    corvane::Contexts* contexts = this->contexts();
    const float duration =
        1.5f * (contexts != nullptr ? corvane::FliptimeService::Instance().GetFlipTime(*contexts) : 0.0f);
    _spawnSequence = tween::Tweens::NewSequence();
    _spawnSequence.Append(
        tween::DOLocalRotate(*_rotator, {dy * -180.0f, dx * 180.0f, 0.0f}, duration, tween::RotateMode::FastBeyond360)
            .SetEase(tween::Ease::Linear));
    _spawnSequence.AppendCallback([this] {
        _spawnSequence = tween::Sequence();
        Breathe();
    });
}

void CellView::Breathe() {
    if (_rotator == nullptr) return;
    _waveSequence.Kill(true);
    const auto& random = corvane::RandomService::Game;
    const float depth = random ? random->Float(2.0f, 4.0f) : 3.0f;
    _waveSequence = tween::Tweens::NewSequence();
    _waveSequence.Append(tween::DOScaleZ(*_rotator, depth, 1.0f).SetEase(tween::Ease::InOutQuad));
    _waveSequence.Append(tween::DOScaleZ(*_rotator, 1.0f, 1.0f).SetEase(tween::Ease::InOutQuad));
    _waveSequence.SetLoops(-1);
}

void CellView::OnQorAnySpread(corvane::GameStateEntity& /*entity*/) {
    corvane::GameEntity* entity = LinkedEntity();
    if (entity == nullptr || !entity->hasQorOccupation()) return;
    Breathe();
}

// ---- end of the round -----------------------------------------------------------------------------------

// The cells of one row of the board whose end sweeps began in the same frame, and the tween that runs them.
// Rows are kept for later sweeps (their lists keep their storage), so the end of a round builds none again.
struct CellView::SweepRow {
    int frame = -1;
    int y = 0;
    std::vector<CellView*> cells;
    tween::Tween tween;

    // The sweep is over (or was killed): its cells are free of it.
    void Release() {
        for (CellView* cell : cells) cell->_sweepRow = nullptr;
        cells.clear();
    }
};

void CellView::OnQorAnyRoundFinished(corvane::GameEntity& /*entity*/) {
    WarmRoundFinished();
    if (_challenge) return;
    _spawnSequence.Kill(true);
    // A cell without a block (a pocket the spreading never reached) has nothing to light up; a pooled view
    // may still hold the block of an earlier board.
    corvane::GameEntity* cell = _linked.Get();
    if (!_block || cell == nullptr || !cell->hasQorOccupation()) return;
    _scanColor = baseColor();
    _scanTurned = false;
    LeaveSweepRow();
    _scanSequence.Kill(false);
    // The cells of a row sweep in step: they share one tween, which the row's first cell starts.
    SweepRow& row = JoinSweepRow(_cell.y);
    row.cells.push_back(this);
    _sweepRow = &row;
    _scanSequence = row.tween;
}

CellView::SweepRow& CellView::JoinSweepRow(int y) {
    // Views may outlive static destruction at exit: the rows are never destroyed.
    static auto& rows = *new std::vector<std::unique_ptr<SweepRow>>();
    // The row each y joined last, so that the other cells of a row find it without a walk over the rows
    // (the end of a round joins every cell of the board in one frame). It is only a hint: a row of another
    // frame or one whose sweep is over is looked for as before.
    static auto& lastByY = *new std::vector<SweepRow*>();
    constexpr int MaxHintedRows = 1024;
    const int frame = engine::Time::frameCount();
    const auto hint = static_cast<std::size_t>(y);
    const bool hinted = y >= 0 && y < MaxHintedRows;
    if (hinted && hint < lastByY.size())
        if (SweepRow* last = lastByY[hint];
            last != nullptr && last->frame == frame && last->y == y && last->tween.IsActive())
            return *last;
    SweepRow* free = nullptr;
    const auto remember = [&](SweepRow& row) -> SweepRow& {
        if (hinted) {
            if (hint >= lastByY.size()) lastByY.resize(hint + 1, nullptr);
            lastByY[hint] = &row;
        }
        return row;
    };
    // A hinted row of this frame is the one the hint names (each row made or found is remembered there):
    // without it, only a free row is looked for.
    for (const std::unique_ptr<SweepRow>& row : rows) {
        if (!hinted && row->frame == frame && row->y == y && row->tween.IsActive()) return remember(*row);
        if (free == nullptr && !row->tween.IsActive()) {
            free = row.get();
            if (hinted) break;
        }
    }
    if (free == nullptr) free = rows.emplace_back(std::make_unique<SweepRow>()).get();
    SweepRow& row = *free;
    row.Release();
    row.frame = frame;
    row.y = y;
    // The whole sweep of a cell is one tween: its progress runs linearly over both blends, and each half eases
    // on its own as a tween of its own would. Each row waits its delay.
    row.tween = tween::Tweens::Virtual(0.0f, 1.0f, 2.0f * SweepBlend,
                                       [&row](float v) {
                                           for (std::size_t i = 0; i < row.cells.size(); ++i) row.cells[i]->Sweep(v);
                                       })
                    .SetEase(tween::Ease::Linear)
                    .SetDelay(static_cast<float>(y) * SweepDelayPerRow)
                    .OnKill([&row] { row.Release(); });
    return remember(row);
}

void CellView::LeaveSweepRow() {
    SweepRow* row = _sweepRow;
    if (row == nullptr) return;
    _sweepRow = nullptr;
    // The row's tween is not this cell's alone: the cell only leaves it.
    if (_scanSequence == row->tween) _scanSequence = tween::Tween();
    auto found = std::find(row->cells.begin(), row->cells.end(), this);
    if (found != row->cells.end()) row->cells.erase(found);
}

void CellView::Sweep(float progress) {
    const float half = progress * 2.0f;
    if (half < 1.0f) {
        SetBaseColor(TowardWhite(_scanColor, tween::Evaluate(tween::DefaultEase, half, 1.0f)));
        return;
    }
    // The turn at white is marked by a light impact.
    if (!_scanTurned) {
        _scanTurned = true;
        RequestImpact(static_cast<int>(corvane::ImpactFeedback::Light));
    }
    SetBaseColor(FromWhite(_scanColor, tween::Evaluate(tween::DefaultEase, half - 1.0f, 1.0f)));
}

void CellView::OnAnyLevelComplete(corvane::GameEntity& /*entity*/) {
    if (!_challenge || contexts() == nullptr) return;
    _waveSequence.Kill(true);
    const auto& colors = contexts()->config->qor()->OccupationColors();
    if (_occupant < 0 || static_cast<std::size_t>(_occupant) >= colors.size()) return;
    _scanColor = colors[static_cast<std::size_t>(_occupant)];
    engine::Transform& own = transform();
    LeaveSweepRow();
    _scanSequence.Kill(false);
    tween::Sequence flash = tween::Tweens::NewSequence();
    flash.Append(tween::DOScaleZ(own, 3.0f, 0.2f).SetEase(tween::Ease::OutQuad));
    flash.Join(tween::Tweens::Virtual(0.0f, 0.8f, 0.2f, [this](float v) { SetBaseColor(TowardWhite(_scanColor, v)); }));
    flash.Append(tween::DOScaleZ(own, 1.0f, 0.2f).SetEase(tween::Ease::InQuad));
    flash.Join(tween::Tweens::Virtual(0.2f, 1.0f, 0.2f, [this](float v) { SetBaseColor(FromWhite(_scanColor, v)); }));
    flash.SetDelay(static_cast<float>(_cell.y) / 20.0f + 1.5f);
    _scanSequence = flash;
}

void CellView::RequestImpact(int kind) const {
    corvane::Contexts* contexts = this->contexts();
    if (contexts == nullptr) return;
    contexts->app->CreateEntity()->AddTapticImpactFeedback(static_cast<corvane::ImpactFeedback>(kind));
}

// ---- challenge cells ------------------------------------------------------------------------------------

bool CellView::TwoColorsSpreading() {
    if (_spreadingGroup == nullptr) return false;
    bool any = false;
    int first = 0;
    for (corvane::GameEntity* cell : _spreadingGroup->GetEntities(_spreadingBuffer)) {
        if (!cell->hasVandrelOccupation()) continue;
        const int value = cell->vandrelOccupation().Value;
        if (!any) {
            any = true;
            first = value;
        } else if (value != first) {
            return true;
        }
    }
    return false;
}

void CellView::ChallengeTap(corvane::Contexts& contexts, corvane::GameEntity& entity) {
    corvane::GameContext& game = *contexts.game;
    // A board whose run has ended (won, lost or judged) takes no more moves.
    if (game.isQorRoundFinished() || game.isLevelComplete() || game.isLevelFailed()) return;
    if (TwoColorsSpreading() || !game.hasColorSelected()) return;
    const int color = game.colorSelected().Value;
    if (color == _occupant || !game.hasChallengeRemainingMoves() || game.challengeRemainingMoves().Value <= 0) return;
    game.ReplaceChallengeRemainingMoves(game.challengeRemainingMoves().Value - 1);
    // The move resolves in this pass's wave and win check; until then running out of moves fails nothing.
    game.isChallengeMoveInProgress(true);
    entity.ReplaceVandrelOccupation(color, nullptr, true, 0.0f, _occupant, 0, true);
    if (engine::AudioClip* clip = contexts.config->qor()->SelectSound()) {
        corvane::AudioEntity* sound = corvane::GameAudioContextExtenstion::CreateGameAudio(*contexts.audio, clip);
        sound->AddVolume(0.3f);
    }
}

void CellView::OnVandrelOccupation(corvane::GameEntity& entity, int32_t value, corvane::GameEntity* source,
                                   bool /*triggerWave*/, float delay, int32_t /*oldValue*/, int64_t /*nextTrigger*/,
                                   bool cancel) {
    _occupant = value;
    ++_change;
    entity.isVandrelSpreading(true);
    if (cancel) {
        _occupationTween.Kill(false);
        _spawnSequence.Kill(true);
    }
    ecs::EntityHandle<corvane::GameEntity> from(source);
    _occupationTween = tween::Tweens::DelayedCall(
        delay, [this, value, from] { Recolor(value, from.Get()); }, true);
}

void CellView::Recolor(int value, corvane::GameEntity* source) {
    if (_rotator == nullptr || _blockTemplate == nullptr) return;
    if (_block) {
        engine::GameObject* old = _block.get();
        old->transform().SetLocalScale({0.99f, 0.99f, 0.59f});
        old->transform().SetParent(nullptr, true);
        // The old block stays where it was for a moment, then goes (hidden and kept for a later colour).
        // Every block goes after the same time, so the oldest one goes first.
        _droppingBlocks.push_back(_block);
        tween::Tweens::DelayedCall(
            RecolorDropTime, [this] { OldBlockGone(); }, true)
            .SetLink(this);
        SetBlock(nullptr);
    }
    if (_spareBlock) {
        // The block made ahead for a normal board is not a challenge cell's.
        engine::Object::Destroy(_spareBlock.get());
        _spareBlock = nullptr;
    }
    engine::GameObject* block = TakeKeptBlock();
    if (block == nullptr) block = engine::GameObject::Instantiate(*_blockTemplate, _rotator);
    block->SetActive(true);
    block->transform().SetLocalPosition(engine::Vector3::zero());
    TakeBlockParts(*block);
    SetBlock(block);
    ApplySelectedSkin();
    SetColor(value);
    if (source != nullptr && source->hasQorGridCell())
        SpawnFromSource(*source);
    else
        SpawnFromClick();
}

void CellView::OldBlockGone() {
    if (_droppingBlocks.empty()) return;
    engine::GameObject* old = _droppingBlocks.front().get();
    _droppingBlocks.erase(_droppingBlocks.begin());
    if (old == nullptr) return;
    if (_rotator == nullptr) {
        engine::Object::Destroy(old);
        return;
    }
    old->SetActive(false);
    old->transform().SetParent(_rotator, false);
    _keptBlocks.push_back(old);
}

engine::GameObject* CellView::TakeKeptBlock() {
    while (!_keptBlocks.empty()) {
        engine::GameObject* block = _keptBlocks.back().get();
        _keptBlocks.pop_back();
        if (block == nullptr) continue;
        // As a new copy of the template would come: its transform, its mesh.
        const engine::Transform& shape = _blockTemplate->transform();
        block->transform().SetLocalRotation(shape.localRotation());
        block->transform().SetLocalScale(shape.localScale());
        auto* filter = block->GetComponent<engine::MeshFilter>();
        if (const auto* original = _blockTemplate->GetComponent<engine::MeshFilter>(); filter != nullptr && original)
            filter->SetSharedMesh(original->sharedMesh());
        return block;
    }
    return nullptr;
}

void CellView::DestroyDroppingBlocks() {
    // They stand at the scene root, outside the cell: they would outlive it.
    for (const engine::ObjectRef<engine::GameObject>& block : _droppingBlocks) engine::Object::Destroy(block.get());
    _droppingBlocks.clear();
}

void CellView::SpawnFromClick() {
    _spawnSequence.Kill(true);
    const uint64_t change = _change;
    _rotator->SetLocalPosition({0.0f, 0.0f, -5.0f});
    _spawnSequence = tween::Tweens::NewSequence();
    _spawnSequence.Append(tween::DOLocalMove(*_rotator, engine::Vector3::zero(), 0.3f).SetEase(tween::Ease::InQuad));
    _spawnSequence.AppendCallback([this, change] {
        RequestImpact(static_cast<int>(corvane::ImpactFeedback::Medium));
        SpreadDone(change);
    });
}

void CellView::SpawnFromSource(const corvane::GameEntity& source) {
    // An animation still running jumps to its end first, so the flip starts from a settled rotator.
    _spawnSequence.Kill(true);
    const uint64_t change = _change;
    const engine::Vector2Int from = source.qorGridCell().Value;
    const float dx = static_cast<float>(from.x - _cell.x);
    const float dy = static_cast<float>(from.y - _cell.y);
    _rotator->SetLocalRotation(engine::Quaternion::identity());
    _rotator->SetLocalPosition({0.5f * dx, 0.5f * dy, 0.0f});
    if (_block) _block->transform().SetPosition({static_cast<float>(from.x), static_cast<float>(from.y), 0.0f});
    _spawnSequence = tween::Tweens::NewSequence();
    _spawnSequence.Append(
        tween::DOLocalRotate(*_rotator, {-180.0f * dy, 180.0f * dx, 0.0f}, 0.375f, tween::RotateMode::FastBeyond360)
            .SetEase(tween::Ease::Linear));
    _spawnSequence.AppendCallback([this, change] { SpreadDone(change); });
}

void CellView::SpreadDone(uint64_t change) {
    if (change != _change) return;
    corvane::GameEntity* entity = LinkedEntity();
    if (entity != nullptr && entity->isEnabled() && entity->isVandrelSpreading()) entity->isVandrelSpreading(false);
}

void CellView::SetCurrentColor() { SetColor(_occupant); }

void CellView::SetColor(int color) {
    corvane::Contexts* contexts = this->contexts();
    if (!_block || contexts == nullptr) return;
    const auto& colors = contexts->config->qor()->OccupationColors();
    if (color < 0 || static_cast<std::size_t>(color) >= colors.size()) return;
    SetBaseColor(colors[static_cast<std::size_t>(color)]);
}

// ---- skin -----------------------------------------------------------------------------------------------

void CellView::OnAnySkinSelected(corvane::GameEntity& /*entity*/, const std::string& type, const std::string& id,
                                 const std::string& /*method*/) {
    if (type != PlaceableSkinType()) return;
    ApplySkin(id);
}

void CellView::ApplySelectedSkin() {
    corvane::Contexts* contexts = this->contexts();
    if (contexts == nullptr) return;
    corvane::GameEntity* selected = contexts->game->GetEntityWithSkinSelected(PlaceableSkinType());
    if (selected != nullptr) {
        ApplySkin(selected->skinSelected().Id);
        return;
    }
    // Without block skins (none shipped, or their files refused) a block shows its occupant's colour from the
    // configuration.
    if (!_block || _occupant < 0 || !contexts->config->hasQorConfig() || contexts->config->qor() == nullptr) return;
    const auto& colors = contexts->config->qor()->OccupationColors();
    if (static_cast<std::size_t>(_occupant) < colors.size()) SetBaseColor(colors[static_cast<std::size_t>(_occupant)]);
}

void CellView::ApplySkin(const std::string& id) {
    corvane::Contexts* contexts = this->contexts();
    if (!_block || contexts == nullptr) return;
    corvane::GameEntity* skin = contexts->game->GetEntityWithSkinId(id);
    if (skin == nullptr || !skin->hasSkinData()) return;
    // The skin's data is looked at as block skin data once for as long as the skin keeps it.
    const std::shared_ptr<corvane::SkinData>& source = skin->skinData().Value;
    if (source != _skinSource) {
        _skinSource = source;
        _placeableSkin = dynamic_cast<const PlaceableSkinData*>(source.get());
    }
    const PlaceableSkinData* data = _placeableSkin;
    if (data == nullptr || _occupant < 0) return;
    const auto index = static_cast<std::size_t>(_occupant);
    // A skin with fewer entries than occupants keeps the block's earlier look for what it lacks.
    if (index < data->Colors.size()) {
        _propertyBlock.SetColor(BaseColorId(), data->Colors[index]);
        _baseColor = data->Colors[index];
        _baseColorSet = true;
    }
    if (index < data->Textures.size()) _propertyBlock.SetTexture(BaseMapId(), data->Textures[index]);
    if (_blockRenderer != nullptr) _blockRenderer->SetPropertyBlock(_propertyBlock);
    if (_blockFilter != nullptr) {
        std::shared_ptr<engine::Mesh> mesh = index < data->Mesh.size() ? data->Mesh[index] : nullptr;
        if (!mesh) mesh = DefaultMesh(*contexts);
        _blockFilter->SetSharedMesh(std::move(mesh));
    }
}

engine::Color CellView::baseColor() const {
    if (_baseColorSet) return _baseColor;
    if (!_block || _blockRenderer == nullptr) return _propertyBlock.GetColor(BaseColorId());
    // No skin has coloured the block yet: it shows its material's colour.
    return _blockRenderer->ResolvedColor();
}

void CellView::SetBaseColor(engine::Color color) {
    _propertyBlock.SetColor(BaseColorId(), color);
    _baseColor = color;
    _baseColorSet = true;
    if (_block && _blockRenderer != nullptr) _blockRenderer->SetPropertyBlock(_propertyBlock);
}

}  // namespace Qor
