/*
 * Shows a result sign over a set of board cells and animates it with two tween sequences. Start,
 * or Link on a view that has already started, calls Show, which makes or reuses the sign object,
 * places it and builds the sequences; ShowCount then runs on the steps of the count. PutAway is
 * the common way back and stops both sequences before it hides or destroys the sign. The sign is
 * no child of the view, so the view has to hide and destroy it itself.
 */
#include "puzzle/hud/FinishSignView.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world/TextMesh.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/hud/ViewPartPath.hpp"
#include "services/config/IQorConfig.hpp"
#include "tween/Ease.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "ui/audio/GameAudioContextExtenstion.hpp"

namespace Qor {

// Copies only the template and its path, taken from the source view. The made sign, the listener
// entity and the sequences stay at their defaults, so two views never share them.
FinishSignView::FinishSignView(const FinishSignView& other)
    : Cloneable(other), Sign(other.Sign), _signPath(ViewPartPath::Of(other, Sign ? &Sign->transform() : nullptr)) {}

FinishSignView::~FinishSignView() {
    _counting.Kill(false);
    _winner.Kill(false);
}

void FinishSignView::Awake() { ResolveParts(); }

// Awake and Link both call this, so `Sign` is settled whichever comes first. The path is dropped
// after its use.
void FinishSignView::ResolveParts() {
    ViewPartPath::Remap(*this, _signPath, Sign);
    _signPath.reset();
}

void FinishSignView::Link(corvane::Contexts& contexts, corvane::GameEntity& entity) {
    ResolveParts();
    StavoView::Link(contexts, entity);
    // Without this, a second Link would overwrite the pointer and leave the earlier listener
    // entity registered.
    ReleaseListener();
    _gameEntity = corvane::ListenerContextExtension::CreateListenerEntity(*contexts.game, this);
    _gameEntity->AddAnyCurrentLevelListener(this);
    // A pooled view that has started before is linked again for a new sign.
    if (_started) Show();
}

void FinishSignView::Unlink() {
    ReleaseListener();
    StavoView::Unlink();
}

void FinishSignView::OnDestroy() {
    ReleaseListener();
    _counting.Kill(false);
    _winner.Kill(false);
    // The sign stands at the scene root: it goes with its view at the latest.
    engine::Object::Destroy(_go.get());
    _go.reset();
    StavoView::OnDestroy();
}

void FinishSignView::ReleaseListener() {
    corvane::GameEntity* listener = _gameEntity;
    // Emptied before the calls below, so a nested or repeated release returns at the null check.
    _gameEntity = nullptr;
    if (listener == nullptr) return;
    if (listener->hasAnyCurrentLevelListener()) listener->RemoveAnyCurrentLevelListener(this, true);
    corvane::ListenerContextExtension::DestroyListenerEntity(*listener, this);
}

float FinishSignView::CameraDistance() const {
    corvane::GameContext& game = *contexts()->game;
    return game.hasQorCameraDistance() ? game.qorCameraDistance().Value : 1.0f;
}

void FinishSignView::Start() {
    // Until this is set, Link leaves the showing to Start, so a new view does not build its
    // animation twice.
    _started = true;
    Show();
}

void FinishSignView::PutAway(bool keep) {
    // Stopped before the sign is hidden or destroyed, because the tweens drive its transform.
    _counting.Kill(false);
    _winner.Kill(false);
    engine::GameObject* go = _go.get();
    if (go == nullptr) return;
    if (keep) {
        go->SetActive(false);
        return;
    }
    engine::Object::Destroy(go);
    _go.reset();
    _text.reset();
}

void FinishSignView::Cleanup(bool isPooled) {
    PutAway(isPooled);
    StavoView::Cleanup(isPooled);
}

void FinishSignView::Show() {
    // Clears what an earlier entity left, so the early returns below end with no sign showing.
    PutAway(true);
    corvane::GameEntity* entity = LinkedEntity();
    if (entity == nullptr || !entity->hasQorFinishSign() || Sign == nullptr || contexts() == nullptr) return;
    const auto& finishSign = entity->qorFinishSign();
    if (!finishSign.Value || finishSign.Value->empty()) return;

    // The check for an empty set makes begin() valid here, and starting from a real cell keeps
    // negative coordinates right. Cells (2, 1) and (5, 4) give the centre (3.5, 2.5); with a
    // camera distance of 2 the sign then stands at y = 3.5.
    engine::Vector2Int min = *finishSign.Value->begin();
    engine::Vector2Int max = min;
    for (const engine::Vector2Int& cell : *finishSign.Value) {
        min = {std::min(min.x, cell.x), std::min(min.y, cell.y)};
        max = {std::max(max.x, cell.x), std::max(max.y, cell.y)};
    }
    const float cx = (static_cast<float>(min.x) + static_cast<float>(max.x)) * 0.5f;
    const float cy = (static_cast<float>(min.y) + static_cast<float>(max.y)) * 0.5f;
    const float d = CameraDistance();

    engine::GameObject* go = _go.get();
    if (go == nullptr) {
        go = engine::GameObject::Instantiate(*Sign, nullptr);
        _go = go;
        _text = go->GetComponentInChildren<engine::TextMesh>(true);
        // Read from the fresh copy, before a winner's sequence can move the text or scale the
        // badge.
        if (engine::TextMesh* text = _text.get()) _textHome = text->transform().localPosition();
        if (go->transform().childCount() > 2) _badgeHome = go->transform().GetChild(2)->localScale();
    } else {
        // An earlier winner's run leaves the text at x = -0.3 and the badge at scale 0.6, so both
        // go back before the sign is used again.
        if (engine::TextMesh* text = _text.get()) text->transform().SetLocalPosition(_textHome);
        if (go->transform().childCount() > 2) go->transform().GetChild(2)->SetLocalScale(_badgeHome);
    }
    go->SetActive(true);
    go->transform().SetPosition(engine::Vector3(cx, cy + d * 0.5f, -1.3f));
    go->transform().SetRotation(engine::Quaternion::identity());
    go->transform().SetLocalScale(engine::Vector3::zero());
    corvane::GameContext& game = *contexts()->game;
    _levelBounds = game.hasLevelBounds() ? game.levelBounds().Value : engine::Bounds();

    const float percent = finishSign.percent;
    const int player = finishSign.Player;
    const float height = _levelBounds.size().y;
    // The sequences call back into this view: they end with it (killed when it is destroyed, and tied to it
    // besides), so their callbacks hold no handle of their own.
    _counting = tween::Tweens::NewSequence();
    _counting.SetLink(this);
    _counting.AppendInterval(percent * 0.01f + 0.3f);
    // Overshoots and settles: with distance 2 the scale goes from 0 to 2.4 and back to 2.
    // ShowCount sets the same 2 at v = 0, so the count takes over without a jump.
    _counting.Append(tween::DOScale(go->transform(), d * 1.2f, 0.2f).SetEase(tween::Ease::OutQuad));
    _counting.Append(tween::DOScale(go->transform(), d, 0.1f).SetEase(tween::Ease::InQuad));
    // The duration follows the board's height: 20 units give a count of 2 seconds.
    _counting.Append(tween::Tweens::Virtual(0.0f, percent, height * 0.1f, [this, player](float v) {
                         ShowCount(v, player);
                     }).SetEase(tween::Ease::OutQuad));

    if (!finishSign.winner) return;
    _winner = tween::Tweens::NewSequence();
    _winner.SetLink(this);
    // This sequence runs beside the count and is timed by its own delay: with height 20 the text
    // starts to move after 2.3 seconds.
    _winner.AppendInterval(height * 0.1f + 0.3f);
    if (engine::TextMesh* text = _text.get())
        _winner.Append(tween::DOLocalMoveX(text->transform(), -0.3f, 0.2f));
    else
        _winner.AppendInterval(0.2f);
    // Both branches above take 0.2 seconds, so the sound comes at the same moment with or without
    // a text.
    _winner.AppendCallback([this] { PlayFinishSound(); });
    if (go->transform().childCount() > 2) {
        engine::Transform& badge = *go->transform().GetChild(2);
        _winner.Append(tween::DOScale(badge, 0.7f, 0.2f).SetEase(tween::Ease::OutQuad));
        _winner.Append(tween::DOScale(badge, 0.6f, 0.1f).SetEase(tween::Ease::InQuad));
    }
}

void FinishSignView::ShowCount(float v, int player) {
    engine::GameObject* go = _go.get();
    if (go == nullptr) return;
    const float d = CameraDistance();
    // The sign grows with its share: distance 2 and v = 0.5 give scale 3 in x and y, while z stays
    // 1.
    go->transform().SetLocalScale(engine::Vector3(d * (1.0f + v), d * (1.0f + v), 1.0f));
    if (engine::TextMesh* text = _text.get()) {
        // Whole percent, halves to the even neighbour (the default rounding mode).
        const int shown = static_cast<int>(std::nearbyint(v * 100.0f));
        // One byte is held back for the percent sign. to_chars writes no terminator, so the text
        // is passed on with its length.
        char* end = std::to_chars(_percentText, _percentText + sizeof(_percentText) - 1, shown).ptr;
        *end++ = '%';
        text->SetText(std::string_view(_percentText, static_cast<std::size_t>(end - _percentText)));
    }
    if (player == 0) contexts()->game->ReplaceQorStarProgress(v);
}

void FinishSignView::PlayFinishSound() const {
    corvane::Contexts& contexts = *this->contexts();
    if (!contexts.config->hasQorConfig() || !contexts.audio->hasGameAudioSource()) return;
    engine::AudioClip* clip = contexts.config->qor()->FinishSound();
    if (clip == nullptr) return;
    corvane::AudioEntity* request = corvane::GameAudioContextExtenstion::CreateGameAudio(*contexts.audio, clip);
    request->AddVolume(0.7f);
}

void FinishSignView::OnAnyCurrentLevel(corvane::GameEntity&, int32_t) {
    ReleaseListener();
    // The pooled flag decides whether the sign is kept for reuse, and it is read before the entity
    // is marked destroyed.
    corvane::GameEntity* entity = LinkedEntity();
    const bool pooled = entity != nullptr && entity->isPooled();
    PutAway(pooled);
    if (entity != nullptr && !entity->isDestroyed()) entity->isDestroyed(true);
}

}  // namespace Qor
