/*
 * Reads and adjusts the TimeState of the current runtime, and measures real time between frames
 * with Clock. The accessors hold no state of their own, so their results change when the current
 * runtime does.
 */
#include "engine/time/time.h"

#include "engine/scene/runtime.h"

#include <chrono>

namespace vx {

TimeState& Time::State() { return Runtime::Current().time(); }
float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return State().smoothDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds)
{
    // Zero, negative and NaN steps fail this test and leave the previous step in force.
    if (seconds > 0) State().fixedDeltaTime = seconds;
}
float Time::timeScale() { return State().timeScale; }
// A negative scale becomes 0: time can freeze but not run backwards.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds)
{
    if (seconds > 0) State().maximumDeltaTime = seconds;
}
float Time::time() { return float(State().time); }
float Time::unscaledTime() { return float(State().unscaledTime); }
float Time::fixedTime() { return float(State().fixedTime); }
// Subtracted as doubles before narrowing, so a short time since the load stays precise late in a
// long session.
float Time::timeSinceLevelLoad() { return float(State().time - State().levelLoadTime); }
float Time::realtimeSinceStartup() { return float(State().realtimeSinceStartup); }
int Time::frameCount() { return State().frameCount; }
int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

Clock::Clock(double fixedFrameSeconds) : fixedStep(fixedFrameSeconds) {}

double Clock::Tick()
{
    if (fixedStep > 0) return fixedStep;
    // steady_clock is monotonic, so the difference between two ticks cannot be negative.
    int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
    // -1 means no earlier reading. The first call sets the baseline; otherwise it would return the
    // whole time since the clock's epoch.
    if (lastNanos < 0) {
        lastNanos = now;
        return 0;
    }
    double dt = double(now - lastNanos) * 1e-9;
    lastNanos = now;
    return dt;
}

} // namespace vx
