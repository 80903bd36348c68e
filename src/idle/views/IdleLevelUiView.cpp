/*
 * Keeps the level display in step with the game context's idle level and experience. Link draws
 * both values directly, so the burst and the pulse wait for a later change. After that an
 * experience event redraws the bar and pulses the target, while a level event plays the burst if
 * the level rose and then stores the new level. The three animations are held in members so that a
 * new one can kill its predecessor and OnDestroy can stop them all.
 */
#include "idle/views/IdleLevelUiView.hpp"

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "idle/IdleService.hpp"
#include "model/Contexts.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/types/FlyingParticleTypeCollection.hpp"
#include "services/config/IIdleConfig.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "tween/UiTweens.hpp"
#include "ui/audio/GameAudioContextExtenstion.hpp"

namespace corvane {

IdleLevelUiView::~IdleLevelUiView() = default;

void IdleLevelUiView::Link(Contexts& contexts, GameEntity& entity) {
    ModalStavoView::Link(contexts, entity);
    entity.AddAnyIdleLevelListener(static_cast<IAnyIdleLevelListener*>(this));
    entity.AddAnyIdleExperienceListener(static_cast<IAnyIdleExperienceListener*>(this));
    // The particles get a function, not a fixed point, so the position is worked out whenever they
    // ask.
    entity.ReplaceTargetFlyingParticles(FlyingParticleTypeCollection::Experience, [this] { return GetPosition(); });
    UpdateExperience();
    UpdateLevel();
}

void IdleLevelUiView::OnDestroy() {
    _scaleSequence.Kill();
    _levelUpSequence.Kill();
    _barTween.Kill();
    ModalStavoView::OnDestroy();
}

engine::Vector2 IdleLevelUiView::GetPosition() {
    if (engine::Image* target = _experienceTarget.Get(gameObject())) {
        const engine::Vector3 at = target->transform().position();
        // Remembered so that a missing target image still yields the last known position.
        _position = {at.x, at.y};
    }
    return _position;
}

void IdleLevelUiView::OnAnyIdleExperience(GameEntity&, int32_t) {
    UpdateExperience();
    PlayGainPulse();
}

void IdleLevelUiView::OnAnyIdleLevel(GameEntity&, int32_t value) {
    // Must come before UpdateLevel, which overwrites _currentLevel. Going from 3 to 4 plays the
    // burst; an equal or lower value only redraws.
    if (value > _currentLevel) PlayLevelUp();
    UpdateLevel();
}

void IdleLevelUiView::UpdateExperience() {
    if (_contexts == nullptr) return;
    GameContext& game = *_contexts->game;
    const int32_t level = game.hasIdleLevel() ? game.idleLevel().Value : 0;
    // At least 1, since it is the divisor of the bar's fill.
    const int32_t required = std::max(1, IdleService::GetRequiredExperienceForLevel(level));
    // With 20 required, 12 shows "12/20" and fills 0.6, while 25 is held at "20/20".
    const int32_t shown = std::clamp(game.hasIdleExperience() ? game.idleExperience().Value : 0, 0, required);
    if (engine::Image* bar = _experienceBar.Get(gameObject())) {
        // The old tween would otherwise go on writing the same fill amount. The text jumps at
        // once; only the bar glides.
        _barTween.Kill();
        _barTween = tween::DOFillAmount(*bar, static_cast<float>(shown) / static_cast<float>(required), BarSeconds)
                        .SetLink(this);
    }
    if (UiLabel* text = _experience.Get(gameObject()))
        text->Text(std::to_string(shown) + "/" + std::to_string(required));
}

void IdleLevelUiView::UpdateLevel() {
    if (_contexts == nullptr) return;
    GameContext& game = *_contexts->game;
    _currentLevel = game.hasIdleLevel() ? game.idleLevel().Value : 0;
    // Widened to 64 bits so that adding 1 to the largest level cannot overflow. A stored level of
    // 0 reads as 1.
    if (UiLabel* text = _level.Get(gameObject())) text->Text(std::to_string(static_cast<int64_t>(_currentLevel) + 1));
}

void IdleLevelUiView::PlayLevelUp() {
    if (const IIdleConfig* config = IdleService::Config(); config != nullptr && config->SfxLevelUp() != nullptr)
        GameAudioContextExtenstion::CreateGameAudio(*_contexts->audio, config->SfxLevelUp());
    engine::Image* effect = _levelUpEffect.Get(gameObject());
    if (effect == nullptr) return;
    // A running burst goes first: its end disables the effect, which must not hit the new one.
    _levelUpSequence.Kill();
    effect->SetEnabled(true);
    effect->transform().SetLocalScale(engine::Vector3::one());
    engine::Color color = effect->color();
    color.a = 1.0f;
    effect->SetColor(color);
    engine::ObjectRef<engine::Image> burst(effect);
    auto disable = [burst] {
        if (engine::Image* image = burst.get()) image->SetEnabled(false);
    };
    _levelUpSequence = tween::Tweens::NewSequence();
    // The growth runs from 0 to 0.4 s and the interval to 0.5 s. Insert places the fade at 0.4 s
    // from the start, so it ends at 0.7 s, which is the length of the whole burst.
    _levelUpSequence.Append(tween::DOScale(effect->transform(), 1.5f, 0.4f))
        .AppendInterval(0.1f)
        .Insert(0.4f, tween::DOFade(*effect, 0.0f, 0.3f));
    // Hooked to the kill as well as the end, so an interrupted burst does not leave the image
    // showing.
    _levelUpSequence.OnComplete(disable).OnKill(disable).SetLink(this);
}

void IdleLevelUiView::PlayGainPulse() {
    _scaleSequence.Kill();
    engine::Image* target = _experienceTarget.Get(gameObject());
    if (target == nullptr) return;
    engine::ObjectRef<engine::Image> pulsed(target);
    _scaleSequence = tween::Tweens::NewSequence();
    // Experience arriving during the wait or the pulse restarts the 0.7 s wait. The pulse is a
    // sequence of its own so that its loops do not repeat the wait: four rounds of 0.225 s, 0.9 s
    // in all.
    _scaleSequence.AppendInterval(0.7f).AppendCallback([this, pulsed] {
        engine::Image* image = pulsed.get();
        if (image == nullptr) return;
        // The wait gives way to the pulse itself, played four times.
        tween::Sequence pulse = tween::Tweens::NewSequence();
        pulse.Append(tween::DOScale(image->transform(), 1.1f, 0.15f))
            .Append(tween::DOScale(image->transform(), 1.0f, 0.075f))
            .SetLoops(4)
            .SetLink(this);
        // From here on a Kill on the member reaches the pulse instead of the finished wait.
        _scaleSequence = pulse;
    });
    _scaleSequence.SetLink(this);
}

}  // namespace corvane
