#pragma once
// The kind of device the game runs on; front ends set it, the game branches on it (boost
// by double tap on phones, by the right mouse button elsewhere).

namespace vx {

enum class Platform { Desktop, Android, IPhone, WebPhone, WebDesktop };

/// True for platforms driven by touches rather than a mouse.
constexpr bool IsTouchPlatform(Platform p)
{
    return p == Platform::Android || p == Platform::IPhone || p == Platform::WebPhone;
}

} // namespace vx
