#pragma once

namespace tween {

// How a tween with several loops plays each further loop.
enum class LoopType {
    Restart,  // every loop from the start again
    Yoyo,     // every second loop backwards
};

// How a rotation tween reaches its Euler target.
enum class RotateMode {
    Fast,           // each angle the short way (at most 180 degrees)
    FastBeyond360,  // exactly from the current angles to the given ones (360 turns once around)
};

enum class PathType {
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through the points
};

// Orientation mode of a path tween. The object's rotation is not driven along the path, so the modes
// only differ in name; kept so callers state what they mean.
enum class PathMode {
    Full3D,
    TopDown2D,
    Sidescroller2D,
};

// How a shake picks its random offsets.
enum class ShakeRandomnessMode {
    Full,      // each axis independently random within the strength
    Harmonic,  // alternating sides, each offset a random part (at least half) of the strength
};

}  // namespace tween
