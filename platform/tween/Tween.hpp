#pragma once

#include <cstdint>
#include <functional>

#include "tween/AnimationCurve.hpp"
#include "tween/Ease.hpp"
#include "tween/TweenTypes.hpp"

namespace engine {
class Object;
}

namespace tween {

namespace detail {
struct TweenCore;
}

class Sequence;

// A handle to a running tween, sequence or delayed call. Tween objects are pooled and reused once they end,
// so a handle holds a generation: after its tween ends (completed and killed, or killed) the handle reads as
// inactive and every call on it does nothing. A default handle is inactive too, so code may "kill the running
// tween, if any" without checks.
//
// A new tween plays at once (from the next tween update) unless paused right after creation. Setters are
// meant for the frame of creation: changing duration-related settings of a running tween is not supported.
// Callbacks never throw out of the tween layer: an exception is written to the engine's exception log and
// the tween goes on.
class Tween {
public:
    Tween() = default;

    bool IsActive() const;    // not yet killed (also while paused, delayed or inside a sequence)
    bool IsPlaying() const;   // active, not paused and not complete
    bool IsComplete() const;  // reached its end (an auto-killed tween is no longer active)
    bool IsNested() const;    // part of a sequence: the sequence drives it and the calls below do nothing

    // Settings. Each returns the handle for chaining.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);
    Tween& SetEase(Ease ease, float amplitude, float period);
    Tween& SetEase(const engine::AnimationCurve& curve);  // progress = curve(elapsed / duration)
    Tween& SetEase(EaseFunction ease);
    // loops: 1 plays once, -1 forever (inside a sequence forever counts as once).
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // The end value is taken relative to the start value (move by, rotate by).
    Tween& SetRelative(bool relative = true);
    // Ties the tween to an owner object: when the owner is destroyed, the tween is killed without completing.
    Tween& SetLink(const engine::Object* owner);
    // Names the object the tween drives: Tweens::Kill(&target) ends it, and when the target is destroyed the
    // tween is killed without touching it again.
    Tween& SetTarget(const engine::Object& target);
    // Runs on unscaled time (true) or on the engine's scaled time (false, the default).
    Tween& SetUpdate(bool ignoreTimeScale);
    // When false the tween stays alive (and reusable with Goto) after completing; the owner kills it.
    Tween& SetAutoKill(bool autoKill);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Control.
    void Play();
    void Pause();
    void TogglePause();
    // Moves to `seconds` after the delay (loops included). Going to the end completes the tween.
    void Goto(float seconds, bool andPlay = false);
    // Back to the start (before the delay) and playing again; Rewind stays paused there.
    void Restart();
    void Rewind();
    // Jumps to the end values (to the end of the current loop for an endless tween) and completes; the
    // completion callback runs only withCallbacks. An auto-kill tween is then killed.
    void Complete(bool withCallbacks = true);
    // Ends the tween where it is (or first completes it, with its callbacks, when `complete`). OnKill runs.
    void Kill(bool complete = false);

    float Duration(bool includeLoops = true) const;  // seconds without the delay; -1 with endless loops
    float Elapsed(bool includeLoops = true) const;   // seconds after the delay
    float ElapsedPercentage(bool includeLoops = true) const;
    float Delay() const;
    int CompletedLoops() const;
    int Loops() const;

    bool operator==(const Tween& other) const { return core_ == other.core_ && generation_ == other.generation_; }

    // Asks for the memory that a later look at this handle reads (its tween's state), without reading it: for
    // callers about to look at many cold handles one after another.
    void Prefetch() const {
        if (core_ != nullptr) __builtin_prefetch(core_);
    }

protected:
    friend class TweenManager;
    friend class Sequence;
    friend class Tweens;
    Tween(detail::TweenCore* core, std::uint32_t generation) : core_(core), generation_(generation) {}

    // The tween when this handle still refers to it, else null.
    detail::TweenCore* Live() const;
    // Live and top-level (not inside a sequence).
    detail::TweenCore* Controllable() const;

    detail::TweenCore* core_ = nullptr;
    std::uint32_t generation_ = 0;
};

// A timeline of tweens, intervals and callbacks. Items are added before the sequence first updates: adding
// to a sequence that has started, or adding a tween that already runs or sits in another sequence, throws
// std::logic_error. Tweens inside take their start values when the playhead first reaches them, so
// consecutive tweens of one property chain. Callbacks fire when the playhead passes their time forwards.
class Sequence : public Tween {
public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(Tween tween);
    // At the same time as the item appended (or inserted) last.
    Sequence& Join(Tween tween);
    // At `atSeconds` from the sequence's start.
    Sequence& Insert(float atSeconds, Tween tween);
    // Moves everything by `tween`'s length and puts it first.
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& JoinCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class TweenManager;
    Sequence(detail::TweenCore* core, std::uint32_t generation) : Tween(core, generation) {}
    detail::TweenCore& Editable() const;
};

}  // namespace tween
