#include "engine/haptics/haptics.h"

#include <array>
#include <cassert>

namespace vx {
namespace {

constexpr int kindCount = 4;

struct HapticsState {
    bool enabled = true;
    std::array<int, kindCount> counts {};
    std::optional<HapticKind> last;
    std::vector<HapticKind> recent;
    std::function<void(HapticKind)> hook;
};

HapticsState& HapticsGlobals()
{
    static HapticsState state;
    return state;
}

int IndexOf(HapticKind kind)
{
    int index = static_cast<int>(kind);
    assert(index >= 0 && index < kindCount && "unknown HapticKind");
    return index;
}

} // namespace

const char* ToString(HapticKind kind)
{
    switch (kind) {
    case HapticKind::Success: return "Success";
    case HapticKind::Failure: return "Failure";
    case HapticKind::LightImpact: return "LightImpact";
    case HapticKind::Vibrate: return "Vibrate";
    }
    return "Unknown";
}

void Haptics::Play(HapticKind kind)
{
    HapticsState& state = HapticsGlobals();
    int index = IndexOf(kind);
    if (!state.enabled || index < 0 || index >= kindCount) return;
    ++state.counts[static_cast<std::size_t>(index)];
    state.last = kind;
    state.recent.push_back(kind);
    if (state.hook) state.hook(kind);
}

void Haptics::SetEnabled(bool enabled)
{
    HapticsGlobals().enabled = enabled;
}

bool Haptics::IsEnabled()
{
    return HapticsGlobals().enabled;
}

int Haptics::Count(HapticKind kind)
{
    int index = IndexOf(kind);
    if (index < 0 || index >= kindCount) return 0;
    return HapticsGlobals().counts[static_cast<std::size_t>(index)];
}

int Haptics::TotalCount()
{
    int total = 0;
    for (int count : HapticsGlobals().counts) total += count;
    return total;
}

std::optional<HapticKind> Haptics::LastKind()
{
    return HapticsGlobals().last;
}

std::vector<HapticKind> Haptics::TakeRecent()
{
    std::vector<HapticKind> recent;
    recent.swap(HapticsGlobals().recent);
    return recent;
}

void Haptics::SetDeviceHook(std::function<void(HapticKind)> hook)
{
    HapticsGlobals().hook = std::move(hook);
}

void Haptics::Reset()
{
    HapticsGlobals() = HapticsState();
}

} // namespace vx
