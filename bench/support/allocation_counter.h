#pragma once
// Counts every global allocation, so a benchmark can report the allocations of a frame and
// fail when steady play allocates. The replacement operators are definitions: include this
// header from exactly one source file of a benchmark program (each bench/*.cpp is one program).

#include <cstdlib>
#include <new>

namespace bench_support {
inline long long allocations = 0; // benchmarks run on the main thread only

// Out of line so the compiler does not pair an inlined free() with a new-expression.
[[gnu::noinline]] inline void Release(void* p) noexcept
{
    std::free(p);
}
} // namespace bench_support

void* operator new(std::size_t size)
{
    ++bench_support::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++bench_support::allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
void operator delete(void* p) noexcept
{
    bench_support::Release(p);
}
void operator delete[](void* p) noexcept
{
    bench_support::Release(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    bench_support::Release(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    bench_support::Release(p);
}
