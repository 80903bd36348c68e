#pragma once

// Internal state of one pooled tween. Used by the tween manager and the handles only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "tween/AnimationCurve.hpp"
#include "tween/Ease.hpp"
#include "tween/TweenTypes.hpp"

namespace engine {
class Transform;
}

namespace tween::detail {

enum class Kind : std::uint8_t {
    Tweener,
    Sequence,
    Callback,  // an instant step of a sequence
};

enum class Property : std::uint8_t {
    Float,
    Vector2,
    Vector3,
    Color,
    Alpha,    // the alpha of a colour getter/setter pair
    Virtual,  // a fixed from/to value handed to a callback
    LocalPosition,
    Position,
    LocalScale,
    LocalEuler,
    Punch,
    Shake,
    Path,
};

// The transform value that punch, shake and path tweens drive.
enum class Channel : std::uint8_t {
    LocalPosition,
    LocalScale,
    LocalRotation,
};

struct TweenCore;

struct SequenceItem {
    TweenCore* core = nullptr;
    float start = 0;
    float lastLocal = 0;
    bool touched = false;
    // Whether the item is an instant callback, and its length with delay and loops (taken whenever the
    // sequence's length is), so that the playhead passes items it leaves alone without reading them.
    bool callback = false;
    float span = 0;
};

struct TweenCore {
    std::uint32_t generation = 1;

    // Life cycle.
    bool inUse = false;
    bool killed = false;
    bool nested = false;
    bool started = false;  // start values taken (a sequence is locked from then on)
    bool onStartCalled = false;
    bool playing = false;
    bool complete = false;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    bool relative = false;

    Kind kind = Kind::Tweener;
    Property property = Property::Float;
    Channel channel = Channel::LocalPosition;
    RotateMode rotateMode = RotateMode::Fast;
    ShakeRandomnessMode shakeMode = ShakeRandomnessMode::Full;
    PathType pathType = PathType::Linear;
    bool fadeOut = true;
    std::uint8_t axisMask = 0b111;

    // Timing: `elapsed` runs from 0 to delay + duration * loops.
    float delay = 0;
    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    double elapsed = 0;
    int completedLoops = 0;

    // Easing.
    Ease ease = Ease::Unset;
    float overshoot = DefaultOvershoot;
    float period = 0;
    bool useCurve = false;
    engine::AnimationCurve curve;
    EaseFunction easeFunction;

    // Target and owner: a tween on a destroyed target or owner is killed.
    const void* target = nullptr;
    std::shared_ptr<const engine::Object::Life> targetLife;
    std::shared_ptr<const engine::Object::Life> linkLife;
    engine::Transform* transform = nullptr;

    // Values: start (taken at start-up) and end, up to four channels.
    float from[4] = {0, 0, 0, 0};
    float to[4] = {0, 0, 0, 0};
    engine::Quaternion baseRotation;

    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<engine::Vector2()> getVector2;
    std::function<void(engine::Vector2)> setVector2;
    std::function<engine::Vector3()> getVector3;
    std::function<void(engine::Vector3)> setVector3;
    std::function<engine::Color()> getColor;
    std::function<void(engine::Color)> setColor;
    std::function<void(float)> virtualUpdate;
    std::function<void()> callback;

    // Punch, shake and path data.
    engine::Vector3 amount;
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    int resolution = 10;
    std::vector<engine::Vector3> points;    // path waypoints as given / shake offsets
    std::vector<engine::Vector3> polyline;  // path: sampled points from the start position
    std::vector<float> lengths;             // path: distance along the polyline at each sample
    std::size_t pathIndex = 0;

    // Sequence.
    std::vector<SequenceItem> items;
    float lastItemStart = 0;
    float playhead = -1;

    // Callbacks.
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
};

}  // namespace tween::detail
