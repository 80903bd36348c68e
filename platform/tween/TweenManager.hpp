#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <vector>

#include "tween/Tween.hpp"
#include "tween/TweenCore.hpp"

namespace tween {

// Runs every tween. Tween objects come from a pool that only grows: an ended tween is cleared and reused,
// so a steady state of creating and ending tweens allocates nothing but what the callers' callbacks need.
// The manager registers one tween hook with the frame host on first use, so tweens advance after the frame's
// systems with the frame's scaled (or unscaled) delta. Tests may instead call Update directly.
//
// Main thread only. Ended tweens are returned to the pool only between updates, never while a tween callback runs, so a
// callback may kill, complete or create any tween (its own included).
class TweenManager {
public:
    static TweenManager& Instance();

    // Advances every playing top-level tween by `deltaTime` (or `unscaledDeltaTime` for unscaled ones).
    // Tweens created during the update start at the next one.
    void Update(float deltaTime, float unscaledDeltaTime);

    // A fresh tween of `kind`, playing, registered with the frame host's tween hook.
    detail::TweenCore& Create(detail::Kind kind);
    Tween HandleOf(detail::TweenCore& core) const { return Tween(&core, core.generation); }
    Sequence SequenceOf(detail::TweenCore& core) const { return Sequence(&core, core.generation); }

    // Operations behind the handles (and for tween code). Exceptions of getters and setters are logged and
    // end the tween; callbacks are guarded one by one.
    void Goto(detail::TweenCore& core, double elapsed);
    void Complete(detail::TweenCore& core, bool withCallbacks);
    void Kill(detail::TweenCore& core, bool complete);
    // Adds `child` to `sequence` at `at` seconds (std::logic_error when either cannot take part).
    void Insert(detail::TweenCore& sequence, float at, detail::TweenCore& child);
    // Moves every item of `sequence` later by `seconds`.
    void Shift(detail::TweenCore& sequence, float seconds);
    // Length of one loop (a sequence's from its items), without the delay.
    float LoopDuration(detail::TweenCore& core);

    // Kills every top-level tween, or those of one target (the transform or object they drive).
    int KillAll(bool complete = false);
    int Kill(const void* target, bool complete = false);
    int CompleteAll(bool withCallbacks = true);

    // Counts for tests and diagnostics.
    int ActiveCount() const;
    int PlayingCount() const;
    std::size_t PooledCount() const { return cores_.size(); }
    std::size_t FreeCount() const { return free_.size() + freeSequences_.size(); }

    // Random source of shakes (its own, so shakes never disturb the game's random sequences).
    float RandomValue();
    void SeedRandom(std::uint32_t seed) { random_.seed(seed); }

    // Drops every tween without callbacks and forgets the frame host's hook (run by the static reset).
    void Reset();

private:
    TweenManager() = default;

    struct BusyScope {
        explicit BusyScope(TweenManager& m) : manager(m) { ++manager.busy_; }
        ~BusyScope();
        TweenManager& manager;
    };

    void EnsureHooked();
    void GotoElapsed(detail::TweenCore& core, double elapsed);
    void RenderLoop(detail::TweenCore& core, int loop, float position);
    void Render(detail::TweenCore& core, float position);
    void SetSequence(detail::TweenCore& core, float position);
    void RewindSequence(detail::TweenCore& core);
    void Startup(detail::TweenCore& core);
    void Apply(detail::TweenCore& core, float progress);
    float Progress(const detail::TweenCore& core, float position) const;
    void BuildPath(detail::TweenCore& core);
    engine::Vector3 PathPoint(detail::TweenCore& core, float progress);
    void BuildShake(detail::TweenCore& core);
    void MarkKilled(detail::TweenCore& core);
    void Release(detail::TweenCore& core);
    void Compact();
    void Invoke(const std::function<void()>& callback);
    // Runs `step` for `core`; an exception is logged and kills the tween.
    template <class Step>
    void Guarded(detail::TweenCore& core, Step&& step);

    std::deque<detail::TweenCore> cores_;
    // Items a new sequence makes room for at once.
    static constexpr std::size_t kSequenceItems = 8;

    std::vector<detail::TweenCore*> free_;
    std::vector<detail::TweenCore*> freeSequences_;  // released cores whose item lists keep storage
    std::vector<detail::TweenCore*> active_;
    int busy_ = 0;
    int silent_ = 0;
    bool dirty_ = false;
    // Entries of the top-level list that a compaction would drop (killed or moved into a sequence).
    std::size_t stale_ = 0;
    bool hooked_ = false;
    std::size_t hookId_ = 0;
    std::minstd_rand random_{12345u};
};

}  // namespace tween
