#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace corvane {

class Contexts;
class GameEntity;
class UiButtonBase;

// Plays the idle islands by itself for a stretch of game time, as a finger would: every step is a tap (or a
// drag on empty world) injected at the screen position of what it means to touch, and reaches the views
// through the engine's pointer input, the interface in front first and then the world behind it. It taps
// the HUD's idle button once the player has completed MinLevelForIdleWorld − 1 puzzle levels; in the world
// it collects every ready area through its bubble (its first collect after CollectAllAfter seconds through
// the collect-all button and its video), and buys the cheapest building that is affordable, upgradable and
// unlockable by tapping its area and then its card's buy button on the build sheet. What lies off screen is
// brought into view by dragging the world; what a tap would not reach (another object in front, a sheet
// still sliding) waits. At the end it taps the close button. Every step prints one line ("Corvane: idle ...").
class IdleAutoPlayer : public engine::Behaviour {
public:
    enum class State { Waiting, Opening, Playing, Closing, Done };

    // Seconds of play after which the next collect goes through collect-all.
    static constexpr double CollectAllAfter = 60.0;
    // Frames a request waits for its effect before it is tried again, and frames without any progress
    // after which the player gives the step up (the run still ends).
    static constexpr int RetryFrames = 90;
    static constexpr int StuckFrames = 1200;

    struct Options {
        // Game seconds to play in the open world.
        double seconds = 0.0;
        // True once the idle player may begin (the puzzle's automatic player is done).
        std::function<bool()> canStart;
        // Called once in the last frame of play, while the world is still open and drawn (before the close).
        std::function<void()> onLastFrame;
    };

    explicit IdleAutoPlayer(Options options);

    State state() const { return _state; }
    // True once the world has been opened and played to its end (false when it never opened).
    bool played() const { return _played; }

protected:
    void Update() override;

private:
    enum class Pending { None, Open, Collect, CollectAll, Buy, Close };

    bool Ready(Contexts& contexts);
    void Resolve(Contexts& contexts);
    bool Collect(Contexts& contexts);
    bool CollectAll(Contexts& contexts);
    bool Buy(Contexts& contexts);
    bool Close(Contexts& contexts);
    void Request(Pending kind, GameEntity* entity);
    std::string Status(Contexts& contexts) const;
    // Prints how many islands, areas and structures have their views, once every island's has linked.
    bool ReportLinked(Contexts& contexts);
    // The active view of a type linked to the entity (the world's views when it is open), or null.
    template <class TView>
    static TView* LinkedView(GameEntity* entity);

    // The pointer steps. A tap lands only where the event system would find `target` (or a child of it)
    // under the point, and only once the point has held still for a frame (nothing is sliding under it).
    bool TapObject(const engine::GameObject& target, engine::Vector2 at);
    bool TapButton(const UiButtonBase* button);
    // Taps the world object at the first point `world` + offset where a tap reaches it, or drags the world
    // to bring `world` to the middle of the screen.
    bool TapInWorld(Contexts& contexts, const engine::GameObject& target, engine::Vector3 world,
                    std::initializer_list<engine::Vector3> offsets);
    // A press at `start`, a drag of `pixels` along `axis` past the drag threshold, and the release.
    void Drag(engine::Vector2 start, engine::Vector2 axis, float pixels, float threshold);
    // True when the button stands inside the list's viewport; else drags the list toward it.
    bool ScrollIntoView(engine::ScrollRect* list, const UiButtonBase& button);
    // A tap on empty world (it drops the selected area).
    bool TapEmptyWorld(Contexts& contexts);
    // A drag on empty world that moves the camera by `worldX` along the islands; false when there is no
    // empty world to start it on or the move is too short to be a drag.
    bool DragWorldBy(Contexts& contexts, float worldX);
    std::optional<engine::Vector2> OnScreen(Contexts& contexts, engine::Vector3 world) const;
    bool Moving(Contexts& contexts) const;

    Options _options;
    State _state = State::Waiting;
    double _startedAt = 0.0;
    bool _played = false;
    bool _collectAllDone = false;
    // The request of an earlier frame, checked until its effect shows or it is given up.
    Pending _pending = Pending::None;
    GameEntity* _pendingEntity = nullptr;
    int _pendingFrame = 0;
    int _pendingLevel = 0;
    int _pendingCost = 0;
    int _pendingTotal = 0;
    long long _pendingCollectTicks = 0;
    // The last point aimed at, so that a tap waits for its target to hold still.
    const engine::GameObject* _aimTarget = nullptr;
    engine::Vector2 _aimPoint;
    int _lastProgressFrame = 0;
    bool _linkedReported = false;
};

}  // namespace corvane
