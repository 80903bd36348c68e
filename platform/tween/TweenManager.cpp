/*
 * Advances pooled tweens frame by frame and writes their eased values to setters or transforms.
 * The frame hook, installed by the first Create, calls Update, which hands running top-level
 * tweens to GotoElapsed. That turns elapsed time into a loop and a position, and Render then
 * either applies the eased value or moves a sequence's playhead, which drives the children through
 * GotoElapsed again. Killing only marks a tween; its object returns to the pool in Compact, which
 * has to wait until busy_ is zero because running code still holds references and list positions.
 */
#include "tween/TweenManager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <type_traits>

#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Transform.hpp"

namespace tween {

using detail::Channel;
using detail::Kind;
using detail::Property;
using detail::TweenCore;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Frame deltas and durations are floats: a sum of deltas a hair short of a boundary counts as reaching it,
// so a 0.3 s tween ends after three frames of 0.1 s rather than four.
constexpr double kTimeEpsilon = 1e-6;

// Folds an angle into -180..180. fmod keeps the sign, so one correction is enough: 270 becomes -90
// and -200 becomes 160.
float Wrap180(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    return d;
}

engine::Vector3 ToVector3(const float* v) { return {v[0], v[1], v[2]}; }

void Store(float* out, engine::Vector3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// One punch: out to the full amount and back, then `vibrato` further half-waves of shrinking size, those on
// the far side scaled by the elasticity; it ends where it started.
float PunchWave(float p, int vibrato, float elasticity) {
    // With vibrato 2 there are 3 half-waves: p = 0.5 gives phase 1.5, wave 1 and amplitude 2/3, so
    // the result is -2/3 times the elasticity.
    p = std::clamp(p, 0.0f, 1.0f);
    int halfWaves = std::max(vibrato, 0) + 1;
    float phase = p * static_cast<float>(halfWaves);
    // At p = 1 the phase equals halfWaves, one past the last wave; the min keeps the last wave's
    // amplitude.
    int wave = std::min(static_cast<int>(phase), halfWaves - 1);
    float amplitude = 1.0f - static_cast<float>(wave) / static_cast<float>(halfWaves);
    float side = (wave % 2 == 1) ? elasticity : 1.0f;
    return std::sin(phase * kPi) * amplitude * side;
}

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend, which is why BuildPath has
// to supply neighbours beyond both ends.
engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. A negative loop
// count means endless and yields infinity, so the clamp in GotoElapsed never stops such a tween.
double TotalElapsed(const TweenCore& c) {
    if (c.loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(c.delay) + static_cast<double>(c.duration) * c.loops;
}

}  // namespace

// The count drops on leaving the scope even by exception; a count left too high would keep Compact
// from ever running again.
TweenManager::BusyScope::~BusyScope() { --manager.busy_; }

TweenManager& TweenManager::Instance() {
    static TweenManager instance;
    // The static flag registers the reset once, on first use, however often Instance is called.
    static const bool registered = [] {
        engine::StaticReset::Register("tween.TweenManager", [] { TweenManager::Instance().Reset(); });
        return true;
    }();
    (void)registered;
    return instance;
}

// The hook id is kept so that Reset can remove the hook; Reset also clears the flag, and the next
// Create installs it again.
void TweenManager::EnsureHooked() {
    if (hooked_) return;
    hooked_ = true;
    hookId_ = engine::FrameHost::Instance().AddTweenHook(
        [this](float deltaTime, float unscaledDeltaTime) { Update(deltaTime, unscaledDeltaTime); });
}

void TweenManager::Reset() {
    if (hooked_) engine::FrameHost::Instance().RemoveHook(hookId_);
    hooked_ = false;
    hookId_ = 0;
    // Drop everything without callbacks: their captures may point at state that is being reset too.
    active_.clear();
    free_.clear();
    freeSequences_.clear();
    for (auto& core : cores_) {
        // The generation survives the wipe and moves on for objects in use, so a generation
        // remembered from before the reset no longer matches.
        const std::uint32_t generation = core.generation + (core.inUse ? 1 : 0);
        core = TweenCore{};
        core.generation = generation;
        free_.push_back(&core);
    }
    busy_ = 0;
    silent_ = 0;
    dirty_ = false;
    stale_ = 0;
    // The fixed seed makes shakes built after a reset draw the same numbers again.
    random_.seed(12345u);
}

TweenCore& TweenManager::Create(Kind kind) {
    EnsureHooked();
    // Compacting here lets the cores of killed tweens serve again within the frame; doing it only once the
    // stale entries are a good part of the list keeps many creations in one frame linear.
    if (busy_ == 0 && dirty_ && stale_ * 2 >= active_.size()) Compact();
    // Sequences take the cores that served sequences before, whose item lists keep their storage; a sequence
    // on a core without it reserves room for several items at once, so its items share one allocation.
    std::vector<TweenCore*>& preferred = kind == Kind::Sequence ? freeSequences_ : free_;
    std::vector<TweenCore*>& other = kind == Kind::Sequence ? free_ : freeSequences_;
    TweenCore* core;
    // Both free lists work as stacks, and the pool grows only when both are empty.
    if (!preferred.empty()) {
        core = preferred.back();
        preferred.pop_back();
    } else if (!other.empty()) {
        core = other.back();
        other.pop_back();
    } else {
        // Pool objects must keep their addresses while the pool grows, because active_, the free
        // lists and the sequence items hold plain pointers to them.
        core = &cores_.emplace_back();
    }
    if (kind == Kind::Sequence && core->items.capacity() < kSequenceItems) core->items.reserve(kSequenceItems);
    core->inUse = true;
    core->kind = kind;
    core->playing = true;
    // Linear lets Render pass the position straight to the playhead; another ease would warp the
    // time of the whole sequence.
    if (kind == Kind::Sequence) core->ease = Ease::Linear;
    active_.push_back(core);
    return *core;
}

// Exceptions from a callback are logged and dropped here, so they neither interrupt the step in
// progress nor kill the tween. While silent_ is above zero callbacks are skipped altogether,
// including the callback steps of sequences.
void TweenManager::Invoke(const std::function<void()>& callback) {
    if (!callback || silent_ > 0) return;
    try {
        callback();
    } catch (...) {
        engine::Console::LogException(std::current_exception());
    }
}

// Runs a step that may call user getters, setters or ease functions. If one throws, the exception
// is logged and the tween is killed rather than failing again on the next frame.
template <class Step>
void TweenManager::Guarded(TweenCore& core, Step&& step) {
    BusyScope busy(*this);
    try {
        step();
    } catch (...) {
        engine::Console::LogException(std::current_exception());
        // Children are stepped without a guard of their own, so a throwing child ends the whole
        // top-level sequence. A nested tween is not killed alone, as its sequence still refers to
        // it.
        if (!core.killed && !core.nested) {
            MarkKilled(core);
            Invoke(core.onKill);
        }
    }
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    {
        BusyScope busy(*this);
        // The count is taken once, so tweens created by callbacks during this pass wait for the
        // next frame. Access is by index because such a creation may reallocate active_.
        const std::size_t count = active_.size();
        for (std::size_t i = 0; i < count; ++i) {
            TweenCore& core = *active_[i];
            if (core.killed || core.nested) continue;
            // This comes before the playing test so that paused tweens are also killed once their
            // owner or target is gone.
            if ((core.linkLife && !core.linkLife->alive) || (core.targetLife && !core.targetLife->alive)) {
                Guarded(core, [&] { Kill(core, false); });
                continue;
            }
            if (!core.playing) continue;
            double step = core.ignoreTimeScale ? unscaledDeltaTime : deltaTime;
            Guarded(core, [&] { GotoElapsed(core, core.elapsed + step); });
        }
    }
    // An Update called from inside another scope leaves the clean-up to a later call.
    if (busy_ == 0 && dirty_) Compact();
}

// A jump runs under the same guard as a frame step, so a throwing setter kills the tween instead
// of reaching the caller.
void TweenManager::Goto(TweenCore& core, double elapsed) {
    Guarded(core, [&] { GotoElapsed(core, elapsed); });
}

// Moves a tween to an absolute time that includes the delay. Callbacks, getters and setters may
// kill it at many points, hence the repeated tests of killed; going on would raise further
// callbacks on an ended tween.
void TweenManager::GotoElapsed(TweenCore& c, double to) {
    if (c.killed) return;
    if (c.targetLife && !c.targetLife->alive) {
        // The driven object is gone: never touch it again.
        if (!c.nested) Kill(c, false);
        return;
    }
    // Children may have been given other durations, delays or loops since they were inserted, so
    // the length is measured again just before the sequence starts.
    if (c.kind == Kind::Sequence && !c.started) LoopDuration(c);
    const double total = TotalElapsed(c);
    to = std::clamp(to, 0.0, total);
    if (total - to < kTimeEpsilon) to = total;
    const double before = c.elapsed;
    c.elapsed = to;
    if (!c.started) {
        // Time is stored even during the delay, but start values are not read yet: the tween
        // begins from whatever the value is when the delay ends.
        if (to + kTimeEpsilon < c.delay) return;
        c.started = true;
        Startup(c);
        if (c.killed) return;
    }
    if (!c.onStartCalled && to + kTimeEpsilon >= c.delay) {
        c.onStartCalled = true;
        Invoke(c.onStart);
        if (c.killed) return;
    }

    const double t = std::max(0.0, to - c.delay);
    int loop = 0;
    float position = 0;
    bool finished = false;
    if (c.duration <= 0) {
        // An instant tween ends at its first update (also one with endless loops).
        finished = true;
        // With 3 loops, lastLoop below becomes 3, so an instant tween still renders and reports
        // three steps.
        loop = std::max(c.loops, 1) - 1;
        position = 0;
    } else {
        // The epsilon moves a time just short of a boundary into the next loop; the max then turns
        // the tiny negative remainder into 0. With duration 0.5, t = 1.2 gives loop 2 and position
        // 0.2.
        double whole = std::floor(t / c.duration + kTimeEpsilon);
        // Converting a double beyond the int range is undefined, so a huge loop number is capped,
        // with room left for counting on from it.
        if (whole > static_cast<double>(std::numeric_limits<int>::max() - 2))
            whole = static_cast<double>(std::numeric_limits<int>::max() - 2);
        loop = static_cast<int>(whole);
        position = static_cast<float>(std::max(0.0, t - whole * c.duration));
        // The last loop is pinned to its end instead of rolling over to position 0 of a loop that
        // does not exist.
        if (c.loops >= 0 && loop >= c.loops) {
            loop = c.loops - 1;
            position = c.duration;
            finished = true;
        }
    }

    // Going forward, loops passed in this step are first rendered at their very end, so end values
    // are reached even when a frame spans several loops. With duration 1 and 3 loops, a step from
    // 0.5 to 2.25 renders loop 0 at 1, loop 1 at 1, then loop 2 at 0.25.
    if (to >= before) {
        const int lastLoop = finished ? std::max(c.loops, 1) : loop;
        // Only endless tweens skip: going from loop 0 to 100 sets the count to 98, so just loops
        // 98 and 99 are replayed. Finite tweens report every step.
        if (c.loops < 0 && lastLoop - c.completedLoops > 2)
            c.completedLoops = lastLoop - 2;  // skip whole loops of a long jump
        while (c.completedLoops < lastLoop) {
            RenderLoop(c, c.completedLoops, c.duration);
            if (c.killed) return;
            ++c.completedLoops;
            Invoke(c.onStepComplete);
            if (c.killed) return;
            const bool another = c.loops < 0 || c.completedLoops < c.loops;
            // Without the rewind the playhead would jump from the end into the next loop as a
            // backward move, and callbacks would not fire. Yoyo needs none, as its next loop plays
            // backwards from the end.
            if (another && c.kind == Kind::Sequence && c.loopType == LoopType::Restart) RewindSequence(c);
            if (c.killed) return;
        }
        if (!finished) RenderLoop(c, loop, position);
    } else {
        // Going back raises no onStepComplete, but lowering the count and clearing complete lets
        // the step and completion callbacks fire again when time moves forward.
        c.completedLoops = finished ? std::max(c.loops, 1) : loop;
        c.complete = false;
        RenderLoop(c, loop, position);
    }
    if (c.killed) return;
    Invoke(c.onUpdate);
    if (c.killed) return;
    // The complete flag keeps onComplete from repeating while a kept tween stays at its end. A
    // nested tween is neither stopped nor killed here, since its sequence may still rewind or loop
    // it.
    if (finished && !c.complete) {
        c.complete = true;
        if (!c.nested) c.playing = false;
        Invoke(c.onComplete);
        if (c.killed) return;
        if (c.autoKill && !c.nested) Kill(c, false);
    }
}

void TweenManager::RenderLoop(TweenCore& c, int loop, float position) {
    float p = position;
    // Odd loops run mirrored: with duration 2, position 0.5 of loop 1 is rendered at 1.5.
    if (c.loopType == LoopType::Yoyo && loop % 2 == 1) p = c.duration - position;
    Render(c, p);
}

// A curve takes precedence over an ease function, and that over the named ease. The curve is read
// at normalised time, while the other two receive the position and duration; a zero duration reads
// the curve at its end.
float TweenManager::Progress(const TweenCore& c, float position) const {
    if (c.useCurve) return c.curve.Evaluate(c.duration > 0 ? position / c.duration : 1.0f);
    if (c.easeFunction) return c.easeFunction(position, c.duration, c.overshoot, c.period);
    return Evaluate(c.ease, position, c.duration, c.overshoot, c.period);
}

void TweenManager::Render(TweenCore& c, float position) {
    switch (c.kind) {
    case Kind::Tweener: Apply(c, Progress(c, position)); break;
    case Kind::Sequence: {
        float p = position;
        // The ease yields a fraction of the length, which becomes a time again. An overshooting
        // ease can leave the range or even run backwards; SetSequence clamps the local times and
        // handles both directions.
        if (c.useCurve || c.easeFunction || c.ease != Ease::Linear) p = Progress(c, position) * c.duration;
        SetSequence(c, p);
        break;
    }
    case Kind::Callback: break;
    }
}

// Moves the playhead and drives the items it affects. Items are visited in the order they were
// added, not by start time, so of two items writing the same value in one forward step the one
// added later wins.
void TweenManager::SetSequence(TweenCore& c, float position) {
    const float previous = c.playhead;
    const bool forward = position >= previous;
    const std::size_t n = c.items.size();
    if (forward) {
        for (std::size_t i = 0; i < n; ++i) {
            auto& item = c.items[i];
            if (item.callback) {
                // Fires for starts after the previous playhead, up to and including the new one. A
                // callback at 1.0 fires when moving from 0.4 to 1.0 and not again on the next
                // step; the initial playhead of -1 lets one at 0 fire.
                if (previous < item.start && position >= item.start) {
                    Invoke(item.core->callback);
                    if (c.killed) return;
                }
                continue;
            }
            // An item not yet reached stays unstarted, so it reads its start values only when the
            // playhead gets there, after earlier items have changed them.
            if (!item.touched && position < item.start) continue;
            float local = std::clamp(position - item.start, 0.0f, item.span);
            // Items resting at their end keep the same local time and are skipped, so they do not
            // overwrite later items that drive the same value. A first visit always goes through,
            // even at local time 0.
            if (item.touched && local == item.lastLocal) continue;
            item.touched = true;
            item.lastLocal = local;
            GotoElapsed(*item.core, local);
            if (c.killed) return;
        }
    } else {
        // Backward steps undo in reverse, so the earliest item writes last and its start value
        // stands. Callback items do not fire in this direction.
        for (std::size_t i = n; i-- > 0;) {
            auto& item = c.items[i];
            if (item.callback || !item.touched) continue;
            float local = std::clamp(position - item.start, 0.0f, item.span);
            if (local == item.lastLocal) continue;
            item.lastLocal = local;
            GotoElapsed(*item.core, local);
            if (c.killed) return;
        }
    }
    c.playhead = position;
}

// Children keep their started flag, so the next loop reuses the start values taken in the first
// one rather than reading them again.
void TweenManager::RewindSequence(TweenCore& c) {
    // Back to the start values in reverse order, then callbacks at time 0 may fire again.
    if (c.playhead > 0) SetSequence(c, 0);
    c.playhead = -1;
}

void TweenManager::Startup(TweenCore& c) {
    auto* tr = c.transform;
    // A relative end value is an offset until now: start 2 and end 3 become 2 and 5. Running this
    // twice would add the start again, which the started flag prevents. Masked-out axes get an end
    // equal to their start.
    auto takeVector3 = [&](engine::Vector3 start) {
        Store(c.from, start);
        for (int k = 0; k < 3; ++k) {
            if (c.relative) c.to[k] += c.from[k];
            if ((c.axisMask & (1u << k)) == 0) c.to[k] = c.from[k];
        }
    };
    // A sequence has no values of its own; its children start up when the playhead reaches them.
    if (c.kind != Kind::Tweener) return;
    switch (c.property) {
    case Property::Float:
        c.from[0] = c.getFloat();
        if (c.relative) c.to[0] += c.from[0];
        break;
    case Property::Vector2: {
        engine::Vector2 v = c.getVector2();
        c.from[0] = v.x;
        c.from[1] = v.y;
        for (int k = 0; k < 2; ++k) {
            if (c.relative) c.to[k] += c.from[k];
            if ((c.axisMask & (1u << k)) == 0) c.to[k] = c.from[k];
        }
        break;
    }
    case Property::Vector3: takeVector3(c.getVector3()); break;
    case Property::Color: {
        engine::Color v = c.getColor();
        float start[4] = {v.r, v.g, v.b, v.a};
        for (int k = 0; k < 4; ++k) {
            c.from[k] = start[k];
            if (c.relative) c.to[k] += start[k];
        }
        break;
    }
    case Property::Alpha:
        c.from[0] = c.getColor().a;
        if (c.relative) c.to[0] += c.from[0];
        break;
    case Property::Virtual: break;
    case Property::LocalPosition: takeVector3(tr->localPosition()); break;
    case Property::Position: takeVector3(tr->position()); break;
    case Property::LocalScale: takeVector3(tr->localScale()); break;
    case Property::LocalEuler: {
        engine::Vector3 start = tr->localEulerAngles();
        Store(c.from, start);
        for (int k = 0; k < 3; ++k) {
            // Fast takes the shorter way round: from 350 to 10 the difference -340 wraps to 20, so
            // the end becomes 370 instead of turning back through 340 degrees.
            if (c.relative)
                c.to[k] += c.from[k];
            else if (c.rotateMode == RotateMode::Fast)
                c.to[k] = c.from[k] + Wrap180(c.to[k] - c.from[k]);
        }
        break;
    }
    case Property::Punch:
    case Property::Shake:
        // Punch and shake add offsets to this resting value. Rotation is kept as a quaternion
        // because its offset is multiplied on rather than added.
        switch (c.channel) {
        case Channel::LocalPosition: Store(c.from, tr->localPosition()); break;
        case Channel::LocalScale: Store(c.from, tr->localScale()); break;
        case Channel::LocalRotation: c.baseRotation = tr->localRotation(); break;
        }
        if (c.property == Property::Shake) BuildShake(c);
        break;
    case Property::Path: BuildPath(c); break;
    }
}

void TweenManager::Apply(TweenCore& c, float p) {
    // Progress is not clamped, so an overshooting ease carries the value past its end and back.
    auto lerp = [&](int k) { return c.from[k] + (c.to[k] - c.from[k]) * p; };
    // A tween of some axes only writes those, so tweens of other axes of the same value run side by side.
    auto axes = [&](engine::Vector3 current) {
        float v[3] = {current.x, current.y, current.z};
        for (int k = 0; k < 3; ++k)
            if (c.axisMask & (1u << k)) v[k] = lerp(k);
        return engine::Vector3(v[0], v[1], v[2]);
    };
    const bool allAxes = c.axisMask == 0b111;
    auto* tr = c.transform;
    switch (c.property) {
    case Property::Float: c.setFloat(lerp(0)); break;
    case Property::Vector2:
        if ((c.axisMask & 0b11) == 0b11) {
            c.setVector2({lerp(0), lerp(1)});
        } else {
            engine::Vector2 v = c.getVector2();
            engine::Vector3 w = axes({v.x, v.y, 0});
            c.setVector2({w.x, w.y});
        }
        break;
    case Property::Vector3:
        c.setVector3(allAxes ? engine::Vector3(lerp(0), lerp(1), lerp(2)) : axes(c.getVector3()));
        break;
    case Property::Color: c.setColor({lerp(0), lerp(1), lerp(2), lerp(3)}); break;
    case Property::Alpha: {
        // The colour is read again at every step, so changes made to its other channels by other
        // code or tweens are kept.
        engine::Color col = c.getColor();
        col.a = lerp(0);
        c.setColor(col);
        break;
    }
    case Property::Virtual:
        if (c.virtualUpdate) c.virtualUpdate(lerp(0));
        break;
    case Property::LocalPosition:
        tr->SetLocalPosition(allAxes ? engine::Vector3(lerp(0), lerp(1), lerp(2)) : axes(tr->localPosition()));
        break;
    case Property::Position:
        tr->SetPosition(allAxes ? engine::Vector3(lerp(0), lerp(1), lerp(2)) : axes(tr->position()));
        break;
    case Property::LocalScale:
        tr->SetLocalScale(allAxes ? engine::Vector3(lerp(0), lerp(1), lerp(2)) : axes(tr->localScale()));
        break;
    case Property::LocalEuler: tr->SetLocalRotation(engine::Quaternion::Euler(lerp(0), lerp(1), lerp(2))); break;
    case Property::Punch:
    case Property::Shake: {
        engine::Vector3 offset;
        if (c.property == Property::Punch) {
            offset = c.amount * PunchWave(p, c.vibrato, c.elasticity);
        } else {
            // Blends between neighbouring offsets: with 5 points, p = 0.6 gives q = 2.4, so point
            // 2 moves 0.4 of the way to point 3. BuildShake stores at least three points, and the
            // min keeps i + 1 in range at p = 1.
            float q = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(c.points.size() - 1);
            std::size_t i = std::min(static_cast<std::size_t>(q), c.points.size() - 2);
            offset = c.points[i] + (c.points[i + 1] - c.points[i]) * (q - static_cast<float>(i));
        }
        switch (c.channel) {
        case Channel::LocalPosition: tr->SetLocalPosition(ToVector3(c.from) + offset); break;
        case Channel::LocalScale: tr->SetLocalScale(ToVector3(c.from) + offset); break;
        case Channel::LocalRotation: tr->SetLocalRotation(c.baseRotation * engine::Quaternion::Euler(offset)); break;
        }
        break;
    }
    case Property::Path: tr->SetLocalPosition(PathPoint(c, p)); break;
    }
}

// Draws the whole shake in advance, so a given time maps to the same offset whether it plays
// forward, backward or again. Zero points at both ends make it start and finish at rest.
void TweenManager::BuildShake(TweenCore& c) {
    // Vibrato counts offsets per second: 10 over 0.5 s gives 5 segments. At least 2 are needed to
    // leave one non-zero point between the resting ends.
    int segments = std::max(2, static_cast<int>(std::lround(static_cast<float>(c.vibrato) * c.duration)));
    c.points.clear();
    c.points.push_back(engine::Vector3::zero());
    float spread = std::clamp(c.randomness, 0.0f, 180.0f) / 180.0f;
    for (int i = 1; i < segments; ++i) {
        // With 5 segments the inner points shrink through 0.8, 0.6, 0.4 and 0.2 of the strength.
        float fade = c.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        engine::Vector3 offset;
        float* axes[3] = {&offset.x, &offset.y, &offset.z};
        const float strength[3] = {c.amount.x, c.amount.y, c.amount.z};
        for (int k = 0; k < 3; ++k) {
            float v;
            if (c.shakeMode == ShakeRandomnessMode::Full) {
                v = RandomValue() * 2.0f - 1.0f;
            } else {
                // Alternate sides; the randomness widens how much of the strength each offset takes.
                float part = 1.0f - spread * 0.5f * RandomValue();
                // A randomness of 90 gives a spread of 0.5, so each offset takes between 0.75 and
                // 1 of the strength. The sign depends only on the point, so all three axes swing
                // together.
                v = (i % 2 == 1 ? 1.0f : -1.0f) * part;
            }
            *axes[k] = v * strength[k] * fade;
        }
        c.points.push_back(offset);
    }
    c.points.push_back(engine::Vector3::zero());
}

void TweenManager::BuildPath(TweenCore& c) {
    // Waypoints: the start position, then the given points. Curves are sampled `resolution` times per
    // segment so the object moves at an even speed along the whole path.
    c.polyline.clear();
    c.lengths.clear();
    c.pathIndex = 0;
    engine::Vector3 start = c.transform->localPosition();
    const auto& w = c.points;
    // Index 0 is the start and i > 0 is given point i - 1. One step beyond either end mirrors the
    // neighbour through the end point: start 0 and first point 3 give -3, so the end segments also
    // have four control points.
    auto at = [&](std::ptrdiff_t i) -> engine::Vector3 {
        const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(w.size()) + 1;
        auto get = [&](std::ptrdiff_t j) { return j == 0 ? start : w[static_cast<std::size_t>(j - 1)]; };
        if (i < 0) return get(0) * 2.0f - get(std::min<std::ptrdiff_t>(1, count - 1));
        if (i >= count) return get(count - 1) * 2.0f - get(std::max<std::ptrdiff_t>(count - 2, 0));
        return get(i);
    };
    c.polyline.push_back(start);
    const std::ptrdiff_t segments = static_cast<std::ptrdiff_t>(w.size());
    const int steps = c.pathType == PathType::CatmullRom ? std::max(c.resolution, 1) : 1;
    for (std::ptrdiff_t s = 0; s < segments; ++s) {
        // Sampling starts at 1 because the segment's first point is already there as the end of
        // the previous one.
        for (int j = 1; j <= steps; ++j) {
            float t = static_cast<float>(j) / static_cast<float>(steps);
            if (c.pathType == PathType::CatmullRom)
                c.polyline.push_back(CatmullRom(at(s - 1), at(s), at(s + 1), at(s + 2), t));
            else
                c.polyline.push_back(at(s + 1));
        }
    }
    float total = 0;
    c.lengths.push_back(0);
    // lengths stays parallel to polyline and never decreases, which the search in PathPoint relies
    // on.
    for (std::size_t i = 1; i < c.polyline.size(); ++i) {
        total += engine::Vector3::Distance(c.polyline[i - 1], c.polyline[i]);
        c.lengths.push_back(total);
    }
}

// Finds the point at a fraction of the travelled distance. With lengths 0, 3, 7 and p = 0.5 the
// distance is 3.5, which lies 0.125 into the second segment.
engine::Vector3 TweenManager::PathPoint(TweenCore& c, float p) {
    if (c.polyline.size() < 2) return c.polyline.empty() ? c.transform->localPosition() : c.polyline.front();
    const float total = c.lengths.back();
    // All samples coincide, so there is no distance to divide by.
    if (total <= 0) return c.polyline.back();
    float d = std::clamp(p, 0.0f, 1.0f) * total;
    // The search resumes at the segment used last time, so small steps in either direction move it
    // only a little.
    std::size_t i = std::min(c.pathIndex, c.lengths.size() - 2);
    while (i + 2 < c.lengths.size() && d > c.lengths[i + 1]) ++i;
    while (i > 0 && d < c.lengths[i]) --i;
    c.pathIndex = i;
    float segment = c.lengths[i + 1] - c.lengths[i];
    float f = segment > 0 ? (d - c.lengths[i]) / segment : 1.0f;
    return c.polyline[i] + (c.polyline[i + 1] - c.polyline[i]) * f;
}

// Measures one loop, refreshing the item spans and the lengths of nested sequences on the way. An
// item at 1 with delay 0.5, length 1 and 2 loops has a span of 2.5 and ends at 3.5.
float TweenManager::LoopDuration(TweenCore& c) {
    if (c.kind != Kind::Sequence) return c.duration;
    float length = 0;
    for (auto& item : c.items) {
        TweenCore& child = *item.core;
        item.callback = child.kind == Kind::Callback;
        item.span =
            item.callback ? 0.0f : child.delay + LoopDuration(child) * static_cast<float>(std::max(child.loops, 1));
        length = std::max(length, item.start + item.span);
    }
    c.duration = length;
    return length;
}

// All checks come before the first change, so a refused child leaves both tweens as they were.
void TweenManager::Insert(TweenCore& sequence, float at, TweenCore& child) {
    if (sequence.kind != Kind::Sequence) throw std::logic_error("tween: only a sequence takes items");
    if (sequence.started || sequence.killed)
        throw std::logic_error("tween: items can only be added to a sequence before it starts");
    if (&sequence == &child) throw std::logic_error("tween: a sequence cannot contain itself");
    if (child.killed || !child.inUse) throw std::logic_error("tween: cannot add a tween that has ended");
    if (child.nested) throw std::logic_error("tween: the tween already belongs to a sequence");
    if (child.started || child.elapsed > 0) throw std::logic_error("tween: cannot add a tween that has started");
    if (at < 0) throw std::invalid_argument("tween: a sequence item cannot start before the sequence");
    child.nested = true;
    child.playing = true;
    // An endless child would give the sequence no finite length, so it plays once.
    if (child.loops < 0) child.loops = 1;
    sequence.items.push_back({&child, at, 0.0f, false});
    sequence.lastItemStart = at;
    dirty_ = true;  // the child leaves the top-level list
    ++stale_;
    LoopDuration(sequence);
}

// Moves the existing items later by the same amount, which opens room at the front and keeps their
// spacing.
void TweenManager::Shift(TweenCore& sequence, float seconds) {
    if (sequence.started) throw std::logic_error("tween: items can only be added to a sequence before it starts");
    for (auto& item : sequence.items) item.start += seconds;
    sequence.lastItemStart += seconds;
    LoopDuration(sequence);
}

void TweenManager::Complete(TweenCore& c, bool withCallbacks) {
    if (c.killed || c.nested || c.complete) return;
    Guarded(c, [&] {
        // With two loops done the count becomes 3, which also gives TotalElapsed a finite time to
        // jump to.
        if (c.loops < 0) {
            // An endless tween completes at the end of its current loop.
            c.loops = c.completedLoops + 1;
        }
        // Automatic killing is held back during the jump and done below, after silent_ is
        // restored, so onKill is heard even when the other callbacks are suppressed.
        const bool autoKill = c.autoKill;
        c.autoKill = false;
        // The counter covers the whole manager, so callbacks of nested children stay quiet as
        // well.
        if (!withCallbacks) ++silent_;
        try {
            GotoElapsed(c, TotalElapsed(c));
        } catch (...) {
            // Both settings are restored before the exception goes on to Guarded; a leftover count
            // would mute every later callback.
            if (!withCallbacks) --silent_;
            c.autoKill = autoKill;
            throw;
        }
        if (!withCallbacks) --silent_;
        c.autoKill = autoKill;
        if (c.killed) return;
        c.complete = true;
        c.playing = false;
        if (autoKill && !c.killed) Kill(c, false);
    });
}

void TweenManager::Kill(TweenCore& c, bool complete) {
    if (c.killed || c.nested) return;
    BusyScope busy(*this);
    if (complete && !c.complete) {
        Complete(c, true);
        // Completing may already have killed the tween and raised onKill, which must not happen
        // twice.
        if (c.killed) return;
    }
    // Marking comes before the callback, so an onKill that kills the same tween again finds
    // nothing to do.
    MarkKilled(c);
    Invoke(c.onKill);
}

// The new generation takes effect at once, though the object is released later. Children are
// marked recursively, but their onKill is not raised. stale_ only decides when Create compacts, so
// it need not be exact.
void TweenManager::MarkKilled(TweenCore& c) {
    c.killed = true;
    c.playing = false;
    ++c.generation;
    for (auto& item : c.items)
        if (!item.core->killed) MarkKilled(*item.core);
    dirty_ = true;
    ++stale_;
}

void TweenManager::Release(TweenCore& c) {
    // Children go first, while the item list that names them is still in place.
    for (auto& item : c.items) Release(*item.core);
    const std::uint32_t generation = c.generation;
    // Keep the vectors' storage for the next use of this tween object. The object is cleared where it
    // stands (ended and built afresh in place), without a cleared object to copy from.
    std::vector<engine::Vector3> points = std::move(c.points);
    std::vector<engine::Vector3> polyline = std::move(c.polyline);
    std::vector<float> lengths = std::move(c.lengths);
    std::vector<detail::SequenceItem> items = std::move(c.items);
    points.clear();
    polyline.clear();
    lengths.clear();
    items.clear();
    static_assert(std::is_nothrow_default_constructible_v<TweenCore>, "a tween object is rebuilt in place");
    // Whatever the callbacks and setters captured is let go here, not when the tween was killed.
    // The rebuild also clears inUse.
    std::destroy_at(&c);
    std::construct_at(&c);
    c.generation = generation;
    c.points = std::move(points);
    c.polyline = std::move(polyline);
    c.lengths = std::move(lengths);
    c.items = std::move(items);
    (c.items.capacity() > 0 ? freeSequences_ : free_).push_back(&c);
}

// Closes the gaps in place and keeps creation order, which is the order Update steps tweens in. It
// must not run while a loop over active_ or a tween's own step is in progress.
void TweenManager::Compact() {
    dirty_ = false;
    stale_ = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        TweenCore* core = active_[i];
        if (!core->inUse) continue;  // released with the sequence it belonged to
        if (core->killed) {
            Release(*core);
            continue;
        }
        if (core->nested) continue;  // now driven by its sequence (released with it)
        active_[kept++] = core;
    }
    active_.resize(kept);
}

int TweenManager::KillAll(bool complete) {
    BusyScope busy(*this);
    int count = 0;
    // The size is read again each round, so tweens created by the callbacks raised here are
    // reached too.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        TweenCore& core = *active_[i];
        if (core.killed || core.nested) continue;
        Kill(core, complete);
        ++count;
    }
    return count;
}

// Matches by address, and a null target matches nothing rather than all tweens without a target.
// Tweens inside a sequence are left to that sequence.
int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    BusyScope busy(*this);
    int count = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        TweenCore& core = *active_[i];
        if (core.killed || core.nested || core.target != target) continue;
        Kill(core, complete);
        ++count;
    }
    return count;
}

// Endless tweens are included; they finish at the end of their current loop.
int TweenManager::CompleteAll(bool withCallbacks) {
    BusyScope busy(*this);
    int count = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        TweenCore& core = *active_[i];
        if (core.killed || core.nested || core.complete) continue;
        Complete(core, withCallbacks);
        ++count;
    }
    return count;
}

// Killed and nested tweens can linger in the list until it is compacted, so its size alone would
// count too many.
int TweenManager::ActiveCount() const {
    int count = 0;
    for (const TweenCore* core : active_)
        if (!core->killed && !core->nested) ++count;
    return count;
}

int TweenManager::PlayingCount() const {
    int count = 0;
    // A tween still waiting out its delay counts as playing.
    for (const TweenCore* core : active_)
        if (!core->killed && !core->nested && core->playing) ++count;
    return count;
}

// Subtracting the generator's minimum, which is not zero, makes the range start at exactly 0; both
// 0 and 1 can occur.
float TweenManager::RandomValue() {
    return static_cast<float>(random_() - std::minstd_rand::min()) /
           static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
}

}  // namespace tween
