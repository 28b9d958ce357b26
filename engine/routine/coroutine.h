#pragma once
// The one place that names the C++20 coroutine library. g++/libstdc++ (and clang with
// libstdc++) ship <coroutine>; emscripten 3.1.6's libc++ 13 has only
// <experimental/coroutine> in std::experimental, which it marks deprecated. The compiler
// side is the same C++20 feature in both, so the aliases below are all engine code needs.

#if __has_include(<coroutine>)
#include <coroutine>
namespace vx::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
} // namespace vx::coro
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
// clang 14 reports the deprecation at every coroutine body, not at this include, so a
// push/pop around the include cannot silence it: the pragma stays in force for the rest of
// the translation unit, which is only units that use coroutines.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace vx::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace vx::coro
#else
#error "no coroutine library: need <coroutine> or <experimental/coroutine>"
#endif
