#pragma once

namespace engine {

// The engine's frame time. The frame host advances it at the start of every frame.
class Time {
public:
    // Seconds of the current frame, scaled by timeScale (0 while timeScale is 0).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values throw std::invalid_argument
    // Scaled and unscaled seconds since the host started, at the start of the current frame.
    static double time();
    static double unscaledTime();
    // Real seconds since the host started (follows the host clock: stepped in tests).
    static double realtimeSinceStartup();
    // Frames begun since the host started; the first frame is 1.
    static int frameCount();
    // Target frames per second; -1 means the platform default (60 here).
    static int targetFrameRate();
    static void SetTargetFrameRate(int rate);
    // On the real clock a frame's delta is clamped to this (default 1/3 s); stepped frames are not clamped.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Used by the frame host: starts a frame that lasted `unscaledSeconds` of real time.
    static void BeginFrame(double unscaledSeconds);
    static void SetRealtime(double seconds);
    static void Reset();
};

}  // namespace engine
