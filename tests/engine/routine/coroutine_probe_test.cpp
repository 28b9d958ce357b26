// Checks that engine/routine/coroutine.h gives working coroutines on every toolchain
// (libstdc++'s <coroutine>, libc++ 13's <experimental/coroutine> in the browser build).
#include "engine/routine/coroutine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Counter {
    struct promise_type {
        int value = 0;
        bool* destroyed = nullptr;

        Counter get_return_object()
        {
            return Counter{vx::coro::coroutine_handle<promise_type>::from_promise(*this)};
        }
        vx::coro::suspend_always initial_suspend() noexcept { return {}; }
        vx::coro::suspend_always final_suspend() noexcept { return {}; }
        vx::coro::suspend_always yield_value(int v) noexcept
        {
            value = v;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {}
    };

    vx::coro::coroutine_handle<promise_type> handle;
};

struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
};

// The local's destructor tells whether the frame was torn down at destroy().
Counter CountTo(int n, bool* destroyed)
{
    Guard guard{destroyed};
    for (int i = 1; i <= n; ++i) co_yield i * 10;
}

} // namespace

TEST(CoroutineProbe, YieldsOnEachResumeThenFinishesAndFreesItsFrame)
{
    bool destroyed = false;
    Counter c = CountTo(3, &destroyed);
    ASSERT_FALSE(c.handle.done()) << "initial_suspend: nothing runs before the first resume";

    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        c.handle.resume();
        ASSERT_FALSE(c.handle.done());
        seen.push_back(c.handle.promise().value);
    }
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 30}));

    c.handle.resume(); // runs off the end: suspended at final_suspend
    EXPECT_TRUE(c.handle.done());
    EXPECT_TRUE(destroyed) << "locals end when the body ends";
    c.handle.destroy();
}

TEST(CoroutineProbe, DestroyWhileSuspendedRunsLocalDestructors)
{
    bool destroyed = false;
    Counter c = CountTo(3, &destroyed);
    c.handle.resume();
    EXPECT_EQ(c.handle.promise().value, 10);
    c.handle.destroy();
    EXPECT_TRUE(destroyed);
}
