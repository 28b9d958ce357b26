#pragma once
// Frame time. The runtime owns one TimeState and advances it once per frame; Time reads the
// current runtime's. During FixedUpdate and the physics step deltaTime() is the fixed step.

#include <cstdint>

namespace vx {

struct TimeState {
    double time = 0;               // scaled game time at the start of this frame
    double unscaledTime = 0;
    double fixedTime = 0;
    double realtimeSinceStartup = 0;
    double levelLoadTime = 0;      // `time` when the active scene finished loading
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;     // 0 while time is frozen (time scale 0)
    float smoothedDelta = 0;       // the running average, kept through frozen frames
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f; // caps one frame's step so a hitch cannot explode
    int maximumFixedStepsPerFrame = 8;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

/// Static access to the current runtime's frame time.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float timeSinceLevelLoad();
    static float realtimeSinceStartup();
    static int frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool inFixedTimeStep();
    static TimeState& State();
};

/// Produces each frame's real elapsed time: from the wall clock for a window, or an exact
/// fixed step for reproducible headless runs.
class Clock {
public:
    /// fixedFrameSeconds > 0 makes every Tick() return exactly that value.
    explicit Clock(double fixedFrameSeconds = 0);
    /// Seconds since the previous Tick (the first returns the fixed step, or 0).
    double Tick();
    bool IsFixed() const { return fixedStep > 0; }

private:
    double fixedStep;
    int64_t lastNanos = -1;
};

} // namespace vx
