/*
 * Implements the tween handle and the sequence builder on top of pooled cores owned by the
 * manager. Each call first resolves the handle to its core: settings and queries accept any live
 * tween, playback control only one outside a sequence. Settings are written straight into the
 * core, while jumps, completion and killing go through the manager. Sequence calls work out a time
 * on the timeline and let the manager insert the child there; they throw on an ended sequence,
 * where plain tween calls quietly do nothing.
 */
#include "tween/Tween.hpp"

#include <algorithm>
#include <limits>

#include "engine/Object.hpp"
#include "tween/TweenManager.hpp"

namespace tween {

using detail::Kind;
using detail::TweenCore;

// The generation check catches a core that has been reused for another tween, so an old handle
// cannot act on the new one. Even a stale handle reads its core here, so cores must stay allocated
// for as long as handles may exist.
TweenCore* Tween::Live() const {
    if (!core_ || core_->generation != generation_ || core_->killed || !core_->inUse) return nullptr;
    return core_;
}

// Gate for playback control. The setters use Live instead, so they do still reach a tween inside a
// sequence.
TweenCore* Tween::Controllable() const {
    TweenCore* core = Live();
    return core && !core->nested ? core : nullptr;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
    const TweenCore* core = Live();
    return core && core->playing && !core->complete;
}

bool Tween::IsComplete() const {
    const TweenCore* core = Live();
    return core && core->complete;
}

bool Tween::IsNested() const {
    const TweenCore* core = Live();
    return core && core->nested;
}

// Clears the curve and function so that the latest SetEase call wins. Custom without either has
// nothing to run and becomes Linear. Overshoot and period keep their earlier values.
Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Live()) {
        c->ease = ease == Ease::Custom ? Ease::Linear : ease;
        c->useCurve = false;
        c->easeFunction = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    SetEase(ease);
    if (auto* c = Live()) c->overshoot = overshoot;
    return *this;
}

// Amplitude shares the overshoot field, so setting one overwrites the other. The period is in
// seconds, as Evaluate divides it by the duration.
Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    SetEase(ease);
    if (auto* c = Live()) {
        c->overshoot = amplitude;
        c->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(const engine::AnimationCurve& curve) {
    if (auto* c = Live()) {
        c->ease = Ease::Custom;
        c->curve = curve;
        c->useCurve = true;
        c->easeFunction = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
    if (auto* c = Live()) {
        c->ease = Ease::Custom;
        c->useCurve = false;
        c->easeFunction = std::move(ease);
        // Tests the stored function, since the parameter has been moved from. An empty function
        // falls back to the default ease instead of leaving Custom with nothing to call.
        if (!c->easeFunction) c->ease = Ease::Unset;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (auto* c = Live()) {
        // 0 becomes 1 and anything below -1 becomes -1, so -5 means endless. The nested check must
        // follow, because it then turns endless into a single run.
        if (loops == 0 || loops < -1) loops = loops == 0 ? 1 : -1;
        if (c->nested && loops < 0) loops = 1;
        c->loops = loops;
        c->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored once the tween has started, as is SetRelative.
    if (auto* c = Live())
        if (!c->started) c->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* c = Live())
        if (!c->started) c->relative = relative;
    return *this;
}

Tween& Tween::SetLink(const engine::Object* owner) {
    // Only the owner's life token is kept, not its address. A null owner removes the link.
    if (auto* c = Live()) c->linkLife = owner ? owner->life() : nullptr;
    return *this;
}

Tween& Tween::SetTarget(const engine::Object& target) {
    if (auto* c = Live()) {
        c->target = &target;
        c->targetLife = target.life();
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (auto* c = Live()) c->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* c = Live()) c->autoKill = autoKill;
    return *this;
}

// Each event has one slot: a second call replaces the earlier callback, and an empty function
// clears it. The same holds for the other four events.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto* c = Live()) c->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* c = Live()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto* c = Live()) c->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* c = Live()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* c = Live()) c->onKill = std::move(callback);
    return *this;
}

void Tween::Play() {
    // A completed tween stays stopped; Restart or Goto must move it back first.
    if (auto* c = Controllable()) c->playing = !c->complete;
}

void Tween::Pause() {
    if (auto* c = Controllable()) c->playing = false;
}

void Tween::TogglePause() {
    if (auto* c = Controllable()) {
        if (c->playing)
            c->playing = false;
        else
            c->playing = !c->complete;
    }
}

void Tween::Goto(float seconds, bool andPlay) {
    auto* c = Controllable();
    if (!c) return;
    auto& manager = TweenManager::Instance();
    manager.LoopDuration(*c);
    // The manager's clock includes the delay, so 2 seconds on a tween with a delay of 0.5 means
    // position 2.5.
    manager.Goto(*c, static_cast<double>(c->delay) + std::max(0.0f, seconds));
    // The handle is resolved again because the jump can end the tween, and its core must not be
    // changed after that. A tween that completed keeps the state the manager left.
    if (Live() && !c->complete) c->playing = andPlay;
}

void Tween::Restart() {
    auto* c = Controllable();
    if (!c) return;
    // Position 0 lies before the delay, so the delay runs again.
    TweenManager::Instance().Goto(*c, 0);
    if (Live()) c->playing = true;
}

void Tween::Rewind() {
    auto* c = Controllable();
    if (!c) return;
    TweenManager::Instance().Goto(*c, 0);
    if (Live()) c->playing = false;
}

void Tween::Complete(bool withCallbacks) {
    if (auto* c = Controllable()) TweenManager::Instance().Complete(*c, withCallbacks);
}

void Tween::Kill(bool complete) {
    if (auto* c = Controllable()) TweenManager::Instance().Kill(*c, complete);
}

// Three loops of 0.5 seconds give 1.5. An ended handle gives 0 and endless loops give -1, so check
// the sign before dividing by the result.
float Tween::Duration(bool includeLoops) const {
    auto* c = Live();
    if (!c) return 0;
    float loop = TweenManager::Instance().LoopDuration(*c);
    if (!includeLoops) return loop;
    return c->loops < 0 ? -1.0f : loop * static_cast<float>(c->loops);
}

float Tween::Elapsed(bool includeLoops) const {
    auto* c = Live();
    if (!c) return 0;
    // The core's elapsed time includes the delay; the max keeps the result at 0 while the delay is
    // running.
    double t = std::max(0.0, c->elapsed - c->delay);
    if (includeLoops || c->duration <= 0) return static_cast<float>(t);
    // Without this a finished tween would report 0: three loops of 1 second give 3 - 3 * 1. In
    // mid-run, 2.5 seconds with two loops done gives 0.5.
    if (c->complete) return c->duration;
    return static_cast<float>(t - static_cast<double>(c->completedLoops) * c->duration);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    float duration = Duration(includeLoops);
    // Covers zero length, ended handles and the -1 of endless loops. For progress within an
    // endless tween pass false, otherwise this stays 0 until it completes.
    if (duration <= 0) return IsComplete() ? 1.0f : 0.0f;
    return std::clamp(Elapsed(includeLoops) / duration, 0.0f, 1.0f);
}

float Tween::Delay() const {
    auto* c = Live();
    return c ? c->delay : 0;
}

int Tween::CompletedLoops() const {
    auto* c = Live();
    return c ? c->completedLoops : 0;
}

// SetLoops does not store 0 and endless is -1, so after it a 0 means that the handle has ended.
int Tween::Loops() const {
    auto* c = Live();
    return c ? c->loops : 0;
}

// Sequence

TweenCore& Sequence::Editable() const {
    auto* c = Live();
    if (!c) throw std::logic_error("tween: the sequence has ended");
    return *c;
}

Sequence& Sequence::Append(Tween tween) {
    auto& seq = Editable();
    auto* child = tween.Live();
    if (!child) throw std::logic_error("tween: cannot add a tween that has ended");
    auto& manager = TweenManager::Instance();
    // The current length of the sequence is the start time of the new item.
    manager.Insert(seq, manager.LoopDuration(seq), *child);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    auto& seq = Editable();
    auto* child = tween.Live();
    if (!child) throw std::logic_error("tween: cannot add a tween that has ended");
    // After a 1 second tween and a second one appended behind it, the joined tween also starts at
    // 1.
    TweenManager::Instance().Insert(seq, seq.lastItemStart, *child);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    auto& seq = Editable();
    auto* child = tween.Live();
    if (!child) throw std::logic_error("tween: cannot add a tween that has ended");
    TweenManager::Instance().Insert(seq, std::max(0.0f, atSeconds), *child);
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    auto& seq = Editable();
    auto* child = tween.Live();
    if (!child) throw std::logic_error("tween: cannot add a tween that has ended");
    auto& manager = TweenManager::Instance();
    // Checked before Shift, so a refused call leaves the existing items where they were.
    if (seq.started) throw std::logic_error("tween: items can only be added to a sequence before it starts");
    // Full length of the child: a delay of 0.5 and two loops of 1 second give 2.5. Endless loops
    // are stored as -1 and count as one run.
    float length = child->delay + manager.LoopDuration(*child) * static_cast<float>(std::max(child->loops, 1));
    // Shift must come before Insert, or the new item would be moved along with the others. The
    // rotation below relies on Insert having put the child last: A, B, C becomes C, A, B.
    manager.Shift(seq, length);
    manager.Insert(seq, 0, *child);
    // The new first item sits at the front of the timeline list so it takes its start values first.
    std::rotate(seq.items.begin(), seq.items.end() - 1, seq.items.end());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto& seq = Editable();
    if (seq.started) throw std::logic_error("tween: items can only be added to a sequence before it starts");
    auto& manager = TweenManager::Instance();
    // An interval is an empty virtual tween of that length.
    TweenCore& gap = manager.Create(Kind::Tweener);
    gap.property = detail::Property::Virtual;
    gap.duration = std::max(0.0f, seconds);
    gap.ease = Ease::Linear;
    float at = manager.LoopDuration(seq);
    // Saved and restored around Insert, so that a Join after the gap still lines up with the item
    // before it: a tween at 0, a gap, then a Join starts at 0.
    float last = seq.lastItemStart;
    manager.Insert(seq, at, gap);
    seq.lastItemStart = last;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    auto& seq = Editable();
    // No gap item is created; the existing items just move later, and a negative length counts as
    // 0.
    TweenManager::Instance().Shift(seq, std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto& seq = Editable();
    // The time is the current end of the sequence; the remaining checks are left to
    // InsertCallback.
    return InsertCallback(TweenManager::Instance().LoopDuration(seq), std::move(callback));
}

Sequence& Sequence::JoinCallback(std::function<void()> callback) {
    auto& seq = Editable();
    float last = seq.lastItemStart;
    InsertCallback(last, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    auto& seq = Editable();
    // Checked before Create, so that a refused call does not leave an unattached core behind in
    // the manager.
    if (seq.started) throw std::logic_error("tween: items can only be added to a sequence before it starts");
    auto& manager = TweenManager::Instance();
    TweenCore& step = manager.Create(Kind::Callback);
    step.callback = std::move(callback);
    float last = seq.lastItemStart;
    manager.Insert(seq, std::max(0.0f, atSeconds), step);
    seq.lastItemStart = last;  // a callback is not the item a Join follows
    return *this;
}

}  // namespace tween
