#pragma once
// Routines: resumable functions (C++20 coroutines) that a Behaviour starts and the
// RoutineScheduler steps once per frame, after Update.
//
//     vx::Routine Blink(Renderer& r)
//     {
//         for (;;) {
//             r.SetEnabled(!r.enabled());
//             co_await vx::WaitForSeconds(0.5f);
//         }
//     }
//     ...
//     StartCoroutine(Blink(renderer));
//
// Timing contract:
// - StartCoroutine runs the body at once, up to its first co_await; the first wait is checked
//   from the next frame's routine step on, so every wait lasts at least one frame.
// - NextFrame resumes at the next step. WaitForSeconds(s) resumes at the first step whose
//   frame time (scaled game time) is at least s past the frame it was awaited in;
//   WaitForSecondsRealtime the same in unscaled time (it runs while timeScale is 0).
//   WaitUntil(p) resumes at the first step where p() is true, WaitWhile(p) where it is false.
// - co_await of another Routine starts the inner one at once (up to its first co_await); the
//   outer resumes in the step in which the inner finishes.

#include "engine/routine/coroutine.h"

#include <cstdint>
#include <functional>

namespace vx {

/// Names a started routine; stale once the routine finished or was stopped.
struct RoutineHandle
{
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const RoutineHandle&) const = default;
    explicit operator bool() const { return generation != 0; }
};

/// What a suspended routine waits for.
enum class RoutineWait : uint8_t {
    None,
    NextFrame,
    GameSeconds,
    RealSeconds,
    Until,
    While,
    Nested,
};

/// The return type of a routine body. Move-only; owns the coroutine frame and destroys it
/// (running its locals' destructors) when it goes away, finished or not.
class Routine
{
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct promise_type
    {
        RoutineWait wait = RoutineWait::None;
        double resumeAt = 0;                              // GameSeconds / RealSeconds
        const std::function<bool()>* condition = nullptr; // Until / While; lives in the awaiter
        Handle inner;                                     // Nested; owned by the awaited Routine

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(other.frame) { other.frame = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// True when there is no body or it ran to its end.
    bool IsDone() const { return !frame || frame.done(); }
    explicit operator bool() const { return bool(frame); }

    /// Runs the body until its next co_await whose wait is met later (or its end); waits that
    /// are already met (a finished inner routine) are passed through in the same call.
    /// Returns true when the body has finished.
    static bool Advance(Handle h, double gameTime, double realTime);

    // Awaiting a Routine nests it (see the timing contract above).
    bool await_ready() noexcept;
    bool await_suspend(Handle outer) noexcept;
    void await_resume() noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : frame(h) {}
    Handle Release()
    {
        Handle h = frame;
        frame = {};
        return h;
    }
    Handle frame;
};

namespace routine_detail {
double GameNow();
double RealNow();
} // namespace routine_detail

/// Resumes at the next frame's routine step.
struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::NextFrame; }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled game time.
struct WaitForSeconds
{
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept
    {
        h.promise().wait = RoutineWait::GameSeconds;
        h.promise().resumeAt = routine_detail::GameNow() + double(seconds);
    }
    void await_resume() const noexcept {}
    float seconds;
};

/// Waits `seconds` of unscaled (real) time.
struct WaitForSecondsRealtime
{
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept
    {
        h.promise().wait = RoutineWait::RealSeconds;
        h.promise().resumeAt = routine_detail::RealNow() + double(seconds);
    }
    void await_resume() const noexcept {}
    float seconds;
};

/// Waits until the predicate is true, checked once per step from the next frame on.
struct WaitUntil
{
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept
    {
        h.promise().wait = RoutineWait::Until;
        h.promise().condition = &predicate;
    }
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

/// Waits while the predicate is true, checked once per step from the next frame on.
struct WaitWhile
{
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept
    {
        h.promise().wait = RoutineWait::While;
        h.promise().condition = &predicate;
    }
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

} // namespace vx
